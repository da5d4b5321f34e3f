/*
 * Runs single-player games from the start of a play to its reward. The constructor reads
 * conversion rates and best scores into _games. Each start gives the player a new play id, and
 * only that id can end the play, once, which pays the stars and may raise the best score that the
 * ranking then lists.
 */
#include "devserver/features/MiniGames.h"

#include "devserver/Server.h"

#include <charconv>
#include <cmath>

namespace vesko::devserver {

namespace {

constexpr int MEMBER_FACTOR = 2;
/// The level that a client reports for a game that was given up.
constexpr int QUIT_LEVEL = 0;
/// Far beyond what can be played; it keeps a balance from overflowing.
constexpr int HIGHEST_SCORE = 10'000'000;

// A rate that cannot be read leaves 0, so the play earns nothing. A rate of "0.1" and a score of
// 234 make 23.4, which rounds to 23 stars.
int starsFor(int score, const std::string& conversionRate) {
    double rate = 0;
    std::from_chars(conversionRate.data(), conversionRate.data() + conversionRate.size(), rate);
    return static_cast<int>(std::lround(rate * score));
}

} // namespace

MiniGames::MiniGames(Server& server) : Feature(server) {
    for (const Element& row : server.world().section("games").children()) {
        Game& game = _games[row.attribute("name")];
        game.conversionRate = row.attribute("conversionRate");
        for (const Element& score : row.children())
            game.scores[score.attribute("user")] = score.number("points");
    }
    server.on("gm.st", this, &MiniGames::start);
    server.on("gm.eg", this, &MiniGames::end);
    server.on("gm.hs.ls", this, &MiniGames::listScores);
}

void MiniGames::start(Session& session, const Element& request) {
    Play& play = _plays[session.name()];
    // A replay names the game by the id of the play before it.
    const std::string asked = request.attribute("gm");
    // With play "7" of some game behind it, a request for "7" starts that same game again; other
    // text is taken as a game's name.
    const auto game = _games.find(asked == play.id ? play.gameName : asked);
    if (game == _games.end()) {
        session.send(Element("gm.st.fa"));
        return;
    }

    // Overwriting the play makes its old id useless and sets ended back to false. A start that
    // failed above leaves the earlier play as it was.
    play = {std::to_string(++_lastPlay), game->first};
    Element reply("gm.st.ok");
    session.send(reply.with("id", play.id).with("gn", game->first).with("conversionRate", game->second.conversionRate));
}

void MiniGames::end(Session& session, const Element& request) {
    const auto play = _plays.find(session.name());
    // The id is compared before ended is set, so a wrong id does not use up the play. A second end
    // of the same play gets no reply and no stars.
    if (play == _plays.end() || play->second.id != request.attribute("gi") || std::exchange(play->second.ended, true))
        return;

    Account& account = *session.account;
    const auto game = _games.find(play->second.gameName);
    if (game != _games.end() && request.number("gl") != QUIT_LEVEL) {
        const int score = std::clamp(request.number("gs"), 0, HIGHEST_SCORE);
        // The doubling comes after the rounding: 23.4 gives a premium account 46 stars, not 47.
        account.stars += starsFor(score, game->second.conversionRate) * (account.premium ? MEMBER_FACTOR : 1);
        // A player's first finished play creates an entry of 0, which puts even a score of 0 in
        // the ranking.
        int& best = game->second.scores[account.name];
        best = std::max(best, score);
    }
    // The whole balance, not this play's gain; after a quit it is sent unchanged.
    session.send(Element("gm.eg.ok").with("fb", account.stars));
}

void MiniGames::listScores(Session& session, const Element& request) {
    // By name: the order of the ranking is the client's business.
    std::vector<Element> entries;
    if (const auto game = _games.find(request.attribute("gm")); game != _games.end()) {
        for (const auto& [user, score] : game->second.scores)
            entries.push_back(Element("hsc").with("s", score).with("u", user).with("g", game->first));
    }
    session.send(Element("gm.hs.ls.ok").wrap("hs", std::move(entries)));
}

} // namespace vesko::devserver
