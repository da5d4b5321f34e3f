#include "module/gamepanel/GameListPanel.h"

#include "display/DisplayConverter.h"
#include "game/VeskoGameConfig.h"
#include "module/Screens.h"
#include "module/gamepanel/GameRankingPanel.h"
#include "module/ui/MainUI.h"
#include "module/world/World.h"
#include "platform/core/FrameClock.h"
#include "shell/VeskoEngine.h"
#include "shell/sound/VcSound.h"
#include "widgets/PanelParts.h"

#include <utility>

namespace vesko {

namespace {

/// Lets the cover be drawn before the list's textures are made.
constexpr double BUILD_DELAY = 0.3;

} // namespace

void GameListPanel::start() {
    screens::mainUI()->setVisible(false);
    if (_built) {
        show();
        return;
    }
    VeskoEngine::i().showLoading(false);
    frameClock().delayCall(this, BUILD_DELAY, [this] { build(); });
}

void GameListPanel::build() {
    addEventListener(EventType::SPRITE_GENERATED, this, &GameListPanel::onBuilt);
    DisplayConverter::reCreateSprite("GamePanelMC", true, this, {this, &GameListPanel::onButton});
}

void GameListPanel::onBuilt() {
    _confirmPanel = childAs<Sprite>("confirmPanel");
    removeChild(_confirmPanel);
    addChildAt(std::make_shared<Image>(EmbeddedResource.texture("ScreenCoverBmd")), 0);
    _built = true;
    show();
}

void GameListPanel::show() {
    VeskoEngine::i().hideLoading();
    VeskoEngine::i().showDialog(shared(this), false, false);
}

void GameListPanel::close() {
    VeskoEngine::i().hideDialog(false);
    screens::mainUI()->setVisible(true);
}

void GameListPanel::onButton(Event& event) {
    VcSound::i().playEffect(VcSound::SfxClick);
    IVeskoEngine& engine = VeskoEngine::i();
    const std::string button = pressedName(event);

    if (button == "btnFashionShow") {
        close();
        screens::world()->startRoomMod("fss");
    } else if (button == "btnLexiq") {
        engine.showDialog(_confirmPanel, false, true);
    } else if (button == "btnNo") {
        engine.hideDialog(false);
    } else if (button == "btnYes") {
        engine.startGame(VeskoGameConfig::MARBECK);
    } else if (button == "btnRanking") {
        _rankingDialog = std::make_shared<GameRankingPanel>();
        // The list's close button would show through the cover beside the ranking's own.
        showCloseButton(false);
        _rankingDialog->closed.add(this, [this] { showCloseButton(true); });
        _rankingDialog->start();
    } else if (button == "btnClose") {
        close();
    }
}

void GameListPanel::showCloseButton(bool shown) {
    if (const auto button = childByName("btnClose"))
        button->setVisible(shown);
}

void GameListPanel::shutDown() {
    if (const auto ranking = std::exchange(_rankingDialog, nullptr))
        ranking->shutDown();
    if (const auto confirmPanel = std::exchange(_confirmPanel, nullptr)) {
        VeskoEngine::i().removeDialog(confirmPanel.get());
        DisplayConverter::destroyPanel(confirmPanel);
    }
    VeskoEngine::i().removeDialog(this);
    DisplayConverter::destroyPanel(this);
    dispose();
}

} // namespace vesko
