/*
 * Puts one button on the top level of the world layer and, on a tap, opens a list panel that is
 * made on demand. shutDown() lets go of both before it runs the base module's own.
 */
#include "module/gamepanel/GamePanel.h"

#include "display/AssetRegistry.h"
#include "module/Screens.h"
#include "module/gamepanel/GameListPanel.h"
#include "module/world/WorldLayer.h"
#include "platform/gpu/Button.h"
#include "shell/VeskoEngine.h"
#include "shell/sound/VcSound.h"

#include <utility>

namespace vesko {

namespace {

constexpr double MARGIN = 10;

} // namespace

void GamePanel::start() {
    _playButton = std::make_shared<Button>(EmbeddedAsset.texture("vesko_play_games"));
    _playButton->setName("btnPlayGames");
    // The x is counted back from the right edge by the button's own width, so the gap stays 10
    // units whatever the size of its texture.
    _playButton->setPosition(LorvaneConfig::SCREEN_WIDTH - _playButton->width() - MARGIN, MARGIN);
    _playButton->addEventListener(DisplayEvent::TRIGGERED, this, &GamePanel::openList);
    screens::worldLayer()->addSprite(_playButton, WorldLayer::LAYER_TOP);
}

void GamePanel::openList() {
    if (!_gameList)
        _gameList = std::make_shared<GameListPanel>();
    VcSound::i().playEffect(VcSound::SfxClick);
    _gameList->start();
}

void GamePanel::shutDown() {
    // The member is emptied before the call, so a second shutDown(), or one before the first tap,
    // finds null and does nothing here.
    if (const auto list = std::exchange(_gameList, nullptr))
        list->shutDown();
    if (const auto button = std::exchange(_playButton, nullptr))
        button->removeFromParent(true);
    Module::shutDown();
}

} // namespace vesko
