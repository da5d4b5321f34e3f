/*
 * Runs a game in which a beam catches targets in a graveyard, stage after stage. Reaching the
 * stage requests the level file, and its arrival creates the beam and the graveyard and connects
 * the panels. Closing the instructions leads to `nextLevel`, whose popup leads to `onStartStage`,
 * and `onFrame2` then spawns and catches targets. A target count of zero leads to the next stage,
 * while running out of time or lives leads to `endGame`. Stage, lives, targets and time are all
 * kept in the shared config object.
 */
#include "module/party/halloween2011/Halloween2011mg2.h"

#include "module/party/halloween2011/game/HalloweenGame2Config.h"
#include "module/party/halloween2011/game/HalloweenKid.h"
#include "module/party/halloween2011/util/CommonAD.h"
#include "module/party/halloween2011/util/ModuleArt.h"
#include "module/party/halloween2011/util/MovieSound.h"
#include "module/party/halloween2011/util/Util.h"
#include "module/party/halloween2011/util/WebPage.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Number.h"
#include "platform/net/Http.h"
#include "platform/vg/Stage.h"

namespace vesko::halloween {

namespace {

constexpr std::string_view LEVEL_FILE = "/r1/resource/cfg/game/halloween2011game2.xml";
constexpr int HUD_MODE = 2;

/// Every fourth stage opens with a wave of targets, which stay twice as long.
constexpr int STAGES_PER_WAVE = 4;
constexpr int WAVE_SIZE = 11;
// Passed to the graveyard as the stay factor, where ordinary spawns pass 1.
constexpr double WAVE_STAY_FACTOR = 2;

constexpr int LEAST_SPAWN_FRAMES = 5;
constexpr int LEAST_SOUND_FRAMES = 100;
constexpr int SOUND_FRAMES_SPREAD = 60;

HalloweenGame2Config& config() {
    return HalloweenGame2Config::i();
}

} // namespace

Halloween2011mg2::Halloween2011mg2() {
    const auto art = ModuleArt::clip("Halloween2011mg2");
    // Loops over a copy, because `addChild` moves each child out of the clip and so changes its
    // list.
    for (const auto& child : std::vector(art->children()))
        addChild(child);
    _instructionPanel = childByName<vg::Container>("instructionPanel");
    _startPanel = childByName<vg::Container>("startPanel");
    _successPanel = childByName<vg::Container>("successPanel");
    _failPanel = childByName<vg::Container>("failPanel");

    addEventListener(vg::ADDED_TO_STAGE, this, &Halloween2011mg2::onAddedToStage);
    _ui->setGame(HUD_MODE);
    childByName<vg::Container>("uiContainer")->addChild(_ui);
}

void Halloween2011mg2::start() {
    restoreLives();
    // The world is held weakly, and without it the game is not shown.
    if (const auto world = _worldModule.lock())
        world->showDialog(shared(this), true, false);
}

void Halloween2011mg2::cleanUp() {
    // Lowered first, so that nothing that happens during the teardown counts as play.
    _inGame = false;
    cancelPending();
    _popup->cancelPending();
    _ui->cancelPending();
    MovieSound::i().stopAll();

    // There is no beam if the level file never came. The graveyard is created together with it, so
    // this one check covers both.
    if (_beam) {
        removeAllTargets();
        _beam->kill();
    }
    _beam.reset();
    _graveyard.reset();

    removeEventListener(vg::ENTER_FRAME, this, &Halloween2011mg2::onFrame2);
    // These are the sources registered in `setUp` and `onClick`. The list is emptied as it is
    // read, so a second clean-up finds nothing to do.
    for (const auto& source : std::exchange(_heard, {})) {
        if (source)
            source.get()->removeEventListeners(this);
    }
}

void Halloween2011mg2::onAddedToStage() {
    requestLevelFile();
    hideEndPanels();
    _startPanel->setVisible(false);
    _instructionPanel->setVisible(true);
    // The one control that does not wait for the level file, which may never come.
    onClick(childByName("closeButton"), &Halloween2011mg2::leave);
}

void Halloween2011mg2::requestLevelFile() {
    IWorldModule* world = CommonAD::GET().worldModule();
    // Varies the address so that an old cached level file is not served. Without a world a random
    // number stands in for the session id.
    const std::string cacheBuster = world ? world->sessionId() : formatNumber(chance().random());
    http().get(this, WebPage::i().contentRoot().path(LEVEL_FILE).query(cacheBuster),
               [this](const Result<std::string>& body) { onLevelFile(body); });
}

void Halloween2011mg2::onLevelFile(const Result<std::string>& body) {
    // A failed download and a file that cannot be parsed both end as an empty document. The
    // instructions then show "noGhosts" in place of their close button, the only way on into the
    // game.
    auto document = body ? XmlDocument::parse(*body) : std::nullopt;
    _instructionPanel->childByName("closeButton")->setVisible(document.has_value());
    _instructionPanel->childByName("noGhosts")->setVisible(!document);
    if (!document)
        return;
    config().setConfig(std::move(*document));
    // The file is requested each time the game is put on the stage, and setting up twice would
    // register the listeners twice. `cleanUp` resets the beam, which allows a new set-up.
    if (!_beam)
        setUp();
}

void Halloween2011mg2::setUp() {
    const auto scene = childByName<vg::Container>("gameStage");
    _graveyard.emplace(scene).getInitPosition();
    _beam.emplace(*scene, *this, childByName<vg::Container>("upperEffectContainer")->childByName("ball"));

    addEventListener(vg::ENTER_FRAME, this, &Halloween2011mg2::onFrame2);
    // The game may have left the stage by the time the file arrives.
    if (vg::Stage* root = stage()) {
        root->addEventListener(vg::POINTER_DOWN, this, &Halloween2011mg2::onPointerDown);
        root->addEventListener(vg::POINTER_UP, this, &Halloween2011mg2::releaseAll);
        root->addEventListener(vg::POINTER_MOVE, this, &Halloween2011mg2::onPointerMove);
        // Remembered for `cleanUp`, since the stage outlives the game and would go on calling it.
        _heard.emplace_back(root);
    }
    _popup->addEventListener(HalloweenStagePopup::NEXT, this, &Halloween2011mg2::onStartStage);
    _heard.emplace_back(_popup);

    _instructionPanel->setVisible(true);
    onClick(_instructionPanel->childByName("closeButton"), &Halloween2011mg2::onInstructionsClosed);
    onClick(_startPanel->childByName("yesBtn"), &Halloween2011mg2::onStartAccepted);
    onClick(_startPanel->childByName("noBtn"), &Halloween2011mg2::leave);
    onClick(_successPanel->childByName("closeBtn"), &Halloween2011mg2::onWinClosed);
    onClick(_failPanel->childByName("yesBtn"), &Halloween2011mg2::playAgain);
    onClick(_failPanel->childByName("noBtn"), &Halloween2011mg2::leave);
}

void Halloween2011mg2::onClick(const std::shared_ptr<vg::DisplayObject>& button, void (Halloween2011mg2::*action)()) {
    button->addEventListener(vg::CLICK, this, action);
    _heard.emplace_back(button);
}

void Halloween2011mg2::onInstructionsClosed() {
    _instructionPanel->setVisible(false);
    nextLevel();
}

void Halloween2011mg2::onStartAccepted() {
    _startPanel->setVisible(false);
    _instructionPanel->setVisible(true);
}

void Halloween2011mg2::onWinClosed() {
    hideEndPanels();
    shutDown();
}

void Halloween2011mg2::playAgain() {
    hideEndPanels();
    restoreLives();
    // `nextLevel` adds one before it uses the number, so play resumes at stage 1.
    config().stage = 0;
    nextLevel();
}

void Halloween2011mg2::leave() {
    _startPanel->setVisible(false);
    hideEndPanels();
    // Only announces the end under the module's name, whereas closing the success panel calls
    // `shutDown` directly.
    dispatchEvent(DynamicModuleEvent::DMOD_END, {_moduleName});
}

void Halloween2011mg2::hideEndPanels() {
    _successPanel->setVisible(false);
    _failPanel->setVisible(false);
}

void Halloween2011mg2::restoreLives() {
    config().life = HalloweenGame2Config::FULL_LIFE;
    _ui->setTotalLife(HalloweenGame2Config::FULL_LIFE);
}

void Halloween2011mg2::nextLevel() {
    // Stops the countdown, which would otherwise run on behind the popup and could end the game
    // there.
    frameClock().removeTweens(&config());
    if (config().life <= 0)
        return;

    removeAllTargets();
    _beam->rest();
    // The stage is raised before `setVariable`, so that the settings are made with the new number
    // in place.
    ++config().stage;
    config().setVariable();

    if (!_popup->parent())
        addChild(_popup);
    _popup->setVisible(true);
    _popup->start(toInt(config().stage));
}

void Halloween2011mg2::onStartStage() {
    _popup->setVisible(false);
    _inGame = true;

    frameClock().removeTweens(&config());
    // The tween lowers the config's own time field to 0 over as many seconds as it holds, so a
    // value of 30 lasts 30 seconds. The display reads the remaining time from the same field.
    frameClock().tween(this, &config(), config().time).to(config().time, 0).onComplete([this] { endGame(); });

    // True for stages 4, 8, 12 and so on. Each attempt can come back without a target, so a wave
    // may be smaller than its nominal size.
    if (toInt(config().stage) % STAGES_PER_WAVE == 0) {
        for (int attempt = 0; attempt < WAVE_SIZE; ++attempt)
            createGhost(WAVE_STAY_FACTOR);
    }
}

void Halloween2011mg2::endGame() {
    _inGame = false;
    // When the last life ends the game the countdown is still running, and it would call this a
    // second time.
    frameClock().removeTweens(&config());
    _beam->rest();
    // `onFrame2` no longer refreshes the display, so the final numbers are written here. Winning
    // takes a stage beyond the qualification: if that is 5, ending in stage 5 fails and ending in
    // stage 6 succeeds.
    updatePanel();
    (config().stage > config().qualification ? _successPanel : _failPanel)->setVisible(true);
}

void Halloween2011mg2::advanceIfCleared() {
    // A ghost that was held when the game ended can still be zapped behind the panel.
    if (!_inGame || config().target > 0)
        return;
    // Shows the count at zero before `nextLevel` changes the values.
    updatePanel();
    _inGame = false;
    nextLevel();
}

void Halloween2011mg2::updatePanel() {
    _ui->setLife(toInt(config().life));
    _ui->setGhost(toInt(config().target));
    _ui->setTime(roundToInt(config().time));
}

void Halloween2011mg2::onFrame2() {
    if (!_inGame)
        return;

    // The counter is compared before it is lowered, so a value of 3 lets three frames pass and
    // spawns on the fourth.
    if (_count-- <= 0) {
        createGhost(1);
        // With a `monfreq` of 40 the pause lies between 5 and 45 frames. The lower bound of 0
        // catches a negative setting.
        _count = std::max(roundToInt(chance().random() * config().monfreq + LEAST_SPAWN_FRAMES), 0);
    }
    if (_soundCount-- <= 0) {
        _sound.random();
        _soundCount = LEAST_SOUND_FRAMES + chance().below(SOUND_FRAMES_SPREAD);
    }

    // Moves the beam first, so that the ball position tested below belongs to this frame.
    _beam->update();
    updatePanel();
    // Tested on every frame while pressed, so dragging the beam across several targets can catch
    // them one after another.
    if (_beam->pressed())
        selectGhost(_graveyard->catchableAt(_beam->ballPosition()));
}

void Halloween2011mg2::createGhost(double stayFactor) {
    const Target target = _graveyard->createGhost(stayFactor);
    // The graveyard may have no target to give, and this spawn is then skipped.
    if (!target)
        return;
    target->addEventListener(HalloweenGhost::ATTACK, this, &Halloween2011mg2::onAttack);
    target->addEventListener(HalloweenGhost::DESTROY, this, &Halloween2011mg2::onDestroy);
    target->addEventListener(HalloweenGhost::GONE, this, &Halloween2011mg2::onGone);
}

void Halloween2011mg2::selectGhost(const Target& target) {
    // A full beam takes no more targets, and it also stays silent.
    if (!target || _beam->isFull())
        return;
    // In the chain first: catching a kid can end the stage, which empties the chain.
    _beam->addToChain(target);
    target->setHit(true);
    if (target->type == HalloweenGhost::TYPE_GHOST)
        _sound.playZap();
    else
        _sound.playKid();
}

void Halloween2011mg2::removeGhost(HalloweenGhost& target) {
    // The listeners go first, so that nothing the target sends while it is being dropped comes
    // back to this game.
    target.removeEventListeners(this);
    _beam->dropFromChain(target);
    _graveyard->forget(target);
}

void Halloween2011mg2::removeAllTargets() {
    // Loops over a copy, because `removeGhost` takes each target out of the graveyard's list.
    for (const Target& target : std::vector(_graveyard->targets())) {
        removeGhost(*target);
        Util::safeRemove(target);
    }
}

void Halloween2011mg2::onDestroy(Event& event) {
    // A destroyed target counts towards clearing the stage, unlike one that is merely gone.
    --config().target;
    removeGhost(*event.targetAs<HalloweenGhost>());
    advanceIfCleared();
}

void Halloween2011mg2::onAttack(Event& event) {
    const auto kid = shared(event.targetAs<HalloweenKid>());
    _graveyard->bringForward(kid);
    kid->setFlot();
    // A kid costs a life and leaves the target count alone. After the last life `endGame` has
    // already lowered `_inGame`, so the call below does not start another stage.
    if (--config().life <= 0)
        endGame();
    advanceIfCleared();
}

void Halloween2011mg2::onGone(Event& event) {
    // The target count stays as it is, so another target has to be destroyed in its place.
    removeGhost(*event.targetAs<HalloweenGhost>());
}

void Halloween2011mg2::onPointerDown(Point point) {
    // The loop sounds for as long as the pointer is down, whether or not anything is caught, and
    // `releaseAll` ends it.
    _sound.startLoop();
    _beam->press(point);
}

void Halloween2011mg2::onPointerMove(Point point) {
    _beam->moveTo(point);
}

void Halloween2011mg2::releaseAll() {
    _beam->releaseAll();
    _sound.stopLoop();
}

} // namespace vesko::halloween
