#pragma once

#include "shell/Module.h"

#include <optional>
#include <string>

namespace vesko {

/// A mini game, as the host sees it. The host sets the name, the rate and the id that the server gave, puts the game
/// on the screen and starts it; when the game sends `GAME_ENDED` or `GAME_CANCEL`, the host reads its level and score
/// and shuts it down.
class GameBase : public Module {
public:
    const std::optional<std::string>& gameId() const { return _gameId; }
    void setGameId(std::optional<std::string> id) { _gameId = std::move(id); }
    /// Plays again from the start, after a new start of the game on the server.
    virtual void replay() {}
    int score() const { return _score; }
    void setScore(int score) { _score = score; }
    int level() const { return _level; }
    void setLevel(int level) { _level = level; }
    /// Stars for each point.
    double conversionRate() const { return _conversionRate; }
    void setConversionRate(double rate) { _conversionRate = rate; }
    const std::optional<std::string>& gameName() const { return _gameName; }
    void setGameName(std::optional<std::string> name) { _gameName = std::move(name); }

private:
    std::optional<std::string> _gameId;
    int _score = 0;
    int _level = 1;
    double _conversionRate = 1;
    std::optional<std::string> _gameName;
};

} // namespace vesko
