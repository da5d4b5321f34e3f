#pragma once

#include "devserver/Element.h"
#include "devserver/Feature.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace vesko::devserver {

class ScriptedPlayer;

/// The fashion show: the lobby's list of shows, hosting and joining one, and a whole show of two rounds and a final,
/// with scripted players in every part that no client plays. One show is always open in the lobby, with a scripted
/// host and two scripted contestants; a player who hosts a show of their own gets three scripted contestants.
///
/// Show messages reach a client only once it has asked for the show's record with "fs.gt.prt"; those sent before are
/// lost, as on the real servers.
class FashionShow final : public Feature {
public:
    explicit FashionShow(Server& server);

    void onRoomJoined(Session& session) override;
    void onRoomLeft(Session& session, const std::string& room) override;
    void onSessionEnded(Session& session) override;

private:
    struct Score {
        int theme = 0;
        int originality = 0;
        int rarity = 0;
        int multiTheme = 0;
        int poses = 0;
        int total = 0;
        int stars = 0;
    };

    struct Show {
        int id = 0;
        std::string room;
        std::string host;
        bool hostScripted = false;
        /// In the order they came, the eliminated ones too.
        std::vector<std::string> contestants;
        std::set<std::string> eliminated;
        /// The clients that have asked for the record, and hear the show from then on.
        std::set<std::string> listening;
        std::vector<std::shared_ptr<ScriptedPlayer>> scripted;
        std::string state = "WAITING_FOR_MORE_USERS";
        bool started = false;
        int round = 0;
        /// Changes whenever a phase ends early, so that the steps of the phase that was cut short do nothing.
        int phase = 0;
        std::vector<Element> themes;
        std::map<std::string, Score> scores;
        std::map<std::string, int> totals;
    };

    void joinPanel(Session& session, const Element& request);
    void leavePanel(Session& session, const Element& request);
    void leaveCurrentParty(Session& session, const Element& request);
    void listParties(Session& session, const Element& request);
    void create(Session& session, const Element& request);
    void joinShow(Session& session, const Element& request);
    void checkLevel(Session& session, const Element& request);
    void updateLevel(Session& session, const Element& request);
    void sendRecord(Session& session, const Element& request);
    void start(Session& session, const Element& request);
    void chooseTheme(Session& session, const Element& request);
    void pose(Session& session, const Element& request);

    Show& openShow(const std::string& host, bool scripted);
    void openScriptedShow();
    void bringScripted(Show& show, const std::vector<std::string>& names);
    void sendOn(Session& session, const Show& show);
    Show* showOf(std::string_view player);
    Show* showIn(std::string_view room);
    Show* showById(int id);
    bool isPlayingIn(const Show& show, std::string_view player) const;
    std::vector<std::string> playing(const Show& show) const;
    Element record(const Show& show) const;
    Element userOf(std::string_view name) const;

    void tell(const Show& show, const Element& message) const;
    void tellOne(const Show& show, std::string_view player, const Element& message) const;
    void setState(Show& show, std::string state);
    void onArrival(Show& show, Session& session);
    void beginRound(Show& show);
    void offerThemes(Show& show);
    void themeChosen(Show& show, const Element& theme);
    void dressUp(Show& show);
    void scoreThemes(Show& show);
    void posePhase(Show& show);
    void scriptedPoses(Show& show);
    void judgeRound(Show& show);
    /// The score board: the contestants still in, by their points of the whole show, this round's included.
    void tellBoard(Show& show, bool roundCounted);
    void endShow(Show& show);
    void close(int id, const std::string& reason);
    /// Counts from `count` down to 0, a message a second, then calls `then` unless the phase has moved on.
    void countDown(int id, std::string phaseState, int count, std::function<void(Show&)> then);
    /// Runs the step later, unless the show has gone or its phase has moved on.
    void later(const Show& show, double seconds, std::function<void(Show&)> step);

    Element scoreElement(const std::string& name, const Score& score, int place) const;
    std::vector<std::string> ranked(const Show& show, bool byTotals) const;

    std::map<int, Show> _shows;
    std::map<std::string, int> _levels;
    int _lastId = 0;
    Element _settings;
};

} // namespace vesko::devserver
