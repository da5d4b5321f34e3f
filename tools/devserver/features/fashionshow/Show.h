#pragma once

#include "devserver/Element.h"
#include "devserver/Walk.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace vesko::devserver {

class ScriptedPlayer;

/// One fashion show, from its opening in the lobby to its farewell.
struct Show {
    /// A contestant's points in one round.
    struct Score {
        int theme = 0;
        int originality = 0;
        int rarity = 0;
        int multiTheme = 0;
        int poses = 0;
        int total = 0;
        int stars = 0;
    };

    int id = 0;
    std::string room;
    std::string host;
    bool hostScripted = false;
    /// In the order they came, the eliminated ones too.
    std::vector<std::string> contestants;
    /// Those who are out, each with the round in which it went.
    std::map<std::string, int> eliminated;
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
    /// The last walk of each who has walked in the show's room.
    std::map<std::string, Walk> walks;
};

} // namespace vesko::devserver
