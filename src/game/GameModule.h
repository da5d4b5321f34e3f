#pragma once

#include "shell/IGameHost.h"

#include <memory>
#include <string>

namespace vesko {

class GameBase;
struct GameResultData;

/// Runs a mini game in place of the world: starts it on the server, leaves the room, launches the game on top of
/// everything, reports its end, and takes the player back into the game centre.
class GameModule final : public IGameHost {
public:
    /// A host of the app's own; the engine keeps one of its own instead.
    static GameModule& i();

    void startGame(const std::string& gameName) override;
    void logout() override;

    const std::string& gameId() const { return _gameId; }
    void setGameId(std::string id) { _gameId = std::move(id); }
    const std::string& currentGameName() const { return _currentGameName; }
    void setCurrentGameName(std::string name) { _currentGameName = std::move(name); }
    double conversionRate() const { return _conversionRate; }
    void setConversionRate(double rate) { _conversionRate = rate; }

private:
    enum class Teardown { Normal, Cancel };

    void listenForStart();
    void onStartOk(const std::string& id, const std::string& gameName, const std::string& rate);
    void onStartFail();
    void launch();
    /// A game that has begun needs nothing of the host.
    void onStarted() {}
    void onCancel();
    void onEnded();
    void onReplay();
    void teardown(Teardown mode);
    void reportEnd(Teardown mode);
    void dropGame();

    std::string _gameId;
    std::string _currentGameName;
    double _conversionRate = 0;
    std::shared_ptr<GameBase> _currentGame;
    bool _isReplay = false;
    /// The launch that waits for the cover to be drawn.
    Scope _launch{this};
};

} // namespace vesko
