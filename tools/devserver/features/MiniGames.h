#pragma once

#include "devserver/Element.h"
#include "devserver/Feature.h"

#include <map>

namespace vesko::devserver {

/// The single-player games of the data file: starting one, the stars that its score earns, and its ranking.
class MiniGames final : public Feature {
public:
    explicit MiniGames(Server& server);

private:
    struct Game {
        /// Stars for a point, as it is sent.
        std::string conversionRate;
        /// Each player's best.
        std::map<std::string, int> scores;
    };

    /// A player's latest start.
    struct Play {
        std::string id;
        std::string gameName;
        bool ended = false;
    };

    void start(Session& session, const Element& request);
    void end(Session& session, const Element& request);
    void listScores(Session& session, const Element& request);

    std::map<std::string, Game> _games;
    std::map<std::string, Play> _plays;
    int _lastPlay = 0;
};

} // namespace vesko::devserver
