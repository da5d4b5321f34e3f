/*
 * Sets up the surroundings of the ghost game, starts it and clears it away. The constructor sets
 * the site and registers the host as the world before a game exists; startGame then makes the
 * module, and either of its two closing events leads to onModuleEnded.
 */
#include "ghosts/GhostHost.h"

#include "module/party/halloween2011/util/CommonAD.h"
#include "module/party/halloween2011/util/ModuleArt.h"
#include "module/party/halloween2011/util/WebPage.h"
#include "platform/core/Timers.h"
#include "platform/window/Runtime.h"

namespace vesko::halloween {

GhostHost::GhostHost(const Address& site)
    : _sessionId(std::to_string(timers().wallClock())),
      _view(std::make_shared<MovieView>(ModuleArt::WIDTH, ModuleArt::HEIGHT, Halloween2011mg2::FRAME_RATE)) {
    WebPage::i().site = WebPage::i().developmentServer = site;
    CommonAD::GET().setWorldModule(this);
    runtime().stage().addChild(_view);
    runtime().addEventListener(Runtime::DEACTIVATE, this, [] { runtime().stop(); });
    runtime().addEventListener(Runtime::ACTIVATE, this, [] { runtime().start(); });
}

void GhostHost::startGame() {
    _game = std::make_shared<Halloween2011mg2>();
    _game->setWorldModule(this);
    _game->setModuleName("Halloween2011mg2");
    // Listeners go on before start, so that an end during the start is not missed.
    _game->addEventListener(DynamicModuleEvent::DMOD_END, this, &GhostHost::onModuleEnded);
    _game->addEventListener(DynamicModuleEvent::DMOD_FINISHED, this, &GhostHost::onModuleEnded);
    _game->start();
}

void GhostHost::showDialog(Shared<vg::DisplayObject> dialog, bool, bool, bool) {
    _view->movie().addChild(std::move(dialog));
}

void GhostHost::onModuleEnded(Event& event, const DynamicModuleEvent& notice) {
    // Emptied first, so a second closing event finds null and onGameOver fires once per game. The
    // local pointer keeps the module alive through its clean-up, and a listener may already start
    // the next game.
    const auto game = std::exchange(_game, nullptr);
    if (!game)
        return;
    game->cleanUp();
    game->removeFromParent();
    onGameOver.dispatch(event.type(), notice.moduleName.value_or(""));
}

} // namespace vesko::halloween
