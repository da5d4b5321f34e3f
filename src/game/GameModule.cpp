/*
 * Takes a mini game from the start request to its end and brings the world back afterwards. A
 * request registers two listeners on the client; a positive answer clears the world and launches
 * the game after a delay, or restarts the running game when it is a replay. The game's own events
 * then lead to a report and teardown, or to a report and a new request. `_currentGame` is null
 * while no game is up, and the reporting and teardown steps depend on that.
 */
#include "game/GameModule.h"

#include "client/net/LorvaneClient.h"
#include "common/GlobalConst.h"
#include "common/LorvaneConfig.h"
#include "display/DisplayConverter.h"
#include "game/GameBase.h"
#include "game/wordtype/WordType.h"
#include "module/Screens.h"
#include "module/world/World.h"
#include "module/world/WorldLayer.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Number.h"
#include "platform/core/Services.h"
#include "shell/VeskoEngine.h"

#include <cmath>

namespace vesko {

namespace {

/// Lets the cover be drawn before the game's textures are made.
constexpr double LAUNCH_DELAY = 2;
/// What a game that was given up reports.
constexpr int CANCEL_LEVEL = 0;
constexpr int CANCEL_SCORE = 1;

} // namespace

GameModule& GameModule::i() {
    return instance<GameModule>();
}

void GameModule::startGame(const std::string& gameName) {
    _isReplay = false;
    listenForStart();
    // The name stands in as the id until `onStartOk` stores the one from the server.
    _gameId = gameName;
    _currentGameName = gameName;
    if (const auto client = VeskoEngine::i().client())
        client->requestStartGame(gameName);
}

void GameModule::listenForStart() {
    if (const auto client = VeskoEngine::i().client()) {
        client->addListener(ClientEvent::GAME_START_OK, this, &GameModule::onStartOk);
        client->addListener(ClientEvent::GAME_START_FAIL, this, &GameModule::onStartFail);
    }
}

void GameModule::onStartOk(const std::string& id, const std::string& gameName, const std::string& rate) {
    IVeskoEngine& engine = VeskoEngine::i();
    const auto client = engine.client();
    client->removeListenersOf(this);
    _gameId = id;
    _currentGameName = gameName;
    // A rate that is missing or garbled earns nothing, rather than stars that are not a number.
    const double conversionRate = toNumber(rate);
    _conversionRate = std::isfinite(conversionRate) ? conversionRate : 0;
    if (_isReplay) {
        // The new play has an id of its own, under which its end is reported.
        if (_currentGame) {
            _currentGame->setGameId(_gameId);
            _currentGame->setConversionRate(_conversionRate);
            _currentGame->replay();
        }
        // A replay reuses the game object on screen, so leaving the room, clearing the world and
        // launching belong to a first start only.
        return;
    }

    client->requestLeaveRoom();
    LorvaneConfig::i().setWorldActive(false);
    if (const auto world = screens::world())
        world->removeAllAvatar();
    engine.hideLoading();
    if (const auto layer = screens::worldLayer())
        layer->clearResource();
    engine.showLoading(true);
    // Scheduled on `_launch` so that `logout` can call it off before there is a game.
    frameClock().delayCall(&_launch, LAUNCH_DELAY, [this] { launch(); });
}

void GameModule::onStartFail() {
    if (const auto client = VeskoEngine::i().client())
        client->removeListenersOf(this);
    // With no game up, this only restores the world; after a failed replay it also drops the game
    // that is still there.
    teardown(Teardown::Cancel);
}

void GameModule::launch() {
    // Every name is the word game: it is the only one there is.
    auto game = std::make_shared<WordType>();
    game->addEventListener(EventType::GAME_STARTED, this, &GameModule::onStarted);
    game->addEventListener(EventType::GAME_CANCEL, this, &GameModule::onCancel);
    game->addEventListener(EventType::GAME_ENDED, this, &GameModule::onEnded);
    game->addEventListener(EventType::GAME_REPLAY, this, &GameModule::onReplay);
    game->setGameName(_currentGameName);
    game->setConversionRate(_conversionRate);
    game->setGameId(_gameId);
    // Stored before `start`, so an end event sent from within that call would find a game to
    // report and drop.
    _currentGame = game;
    if (const auto layer = screens::worldLayer())
        layer->addSprite(game, WorldLayer::LAYER_TOP);
    game->start();
}

void GameModule::onCancel() {
    teardown(Teardown::Cancel);
}

void GameModule::onEnded() {
    teardown(Teardown::Normal);
}

void GameModule::onReplay() {
    // Reported while the game still carries the id of the finished play; `onStartOk` replaces that
    // id when the new one arrives.
    reportEnd(Teardown::Normal);
    _isReplay = true;
    // The previous answer removed both listeners, so they are registered again before the request
    // goes out.
    listenForStart();
    if (const auto client = VeskoEngine::i().client())
        client->requestStartGame(_gameId);
}

void GameModule::teardown(Teardown mode) {
    if (_currentGame) {
        reportEnd(mode);
        dropGame();
    }
    LorvaneConfig::i().setWorldActive(true);
    VeskoEngine::i().joinRoom(GlobalConst::ROOM_GAMECENTER);
}

void GameModule::reportEnd(Teardown mode) {
    const auto client = VeskoEngine::i().client();
    if (!client || !_currentGame)
        return;
    const std::string id = _currentGame->gameId().value_or("");
    if (mode == Teardown::Cancel)
        client->requestEndGame(CANCEL_LEVEL, CANCEL_SCORE, id);
    else
        client->requestEndGame(_currentGame->level(), _currentGame->score(), id);
}

// Callers check `_currentGame` first, because it is used here without a test. The member is
// cleared at once, while the local pointer keeps the game alive through the remaining steps.
void GameModule::dropGame() {
    const auto game = std::exchange(_currentGame, nullptr);
    game->removeFromParent();
    game->shutDown();
    game->removeEventListeners(this);
    DisplayConverter::destroyPanel(game);
}

// Unlike `teardown`, this reports no result and joins no room; it only stops a waiting launch, the
// client listeners and the game.
void GameModule::logout() {
    _launch.cancelPending();
    if (const auto client = VeskoEngine::i().client())
        client->removeListenersOf(this);
    if (_currentGame)
        dropGame();
}

} // namespace vesko
