#pragma once

#include "devserver/Element.h"
#include "devserver/WorldData.h"
#include "devserver/features/fashionshow/Show.h"

#include <functional>
#include <string>
#include <vector>

namespace vesko::devserver {

class OpenShows;
class Server;
class Session;

/// The rounds of a show that has started: two rounds of choosing a theme, dressing up and posing, then a final with
/// models, each judged, and the standings at the end. Scripted players choose, pose and score where no client does.
/// Where everyone stands in the show's room is its job too, from their arrival on.
class ShowRounds {
public:
    /// One contestant's line of the final standings.
    struct Standing {
        std::string name;
        /// The round in which the contestant went, or the final for one who stayed to the end.
        int lastRound = 0;
        int points = 0;
        /// From 0 for the first.
        int place = 0;
    };

    ShowRounds(Server& server, OpenShows& shows, const Element& settings)
        : _server(server), _shows(shows), _settings(settings) {}

    /// The room of a show: its runway, and the column of it where clients arrive, which the entry lies in.
    static RoomInfo stage(const std::string& room);
    /// Every part of the room where the show puts anybody: the host's platform, the lounge of those who are out, the
    /// arrivals' column and the runway.
    static std::vector<FloorArea> places();
    /// Those who stayed longer come before those who went earlier, and among those who went in the same round, those
    /// with more points; otherwise they keep their order. Each takes the place after the one before, unless both went
    /// in the same round with the same points: then they share it.
    static void rank(std::vector<Standing>& standings);

    /// The host on the platform in front of the stage screen, and a contestant on the runway, each on a spot of its own
    /// that the clients keep when they set the stage. A client stands at x 500 on arrival whatever it is told, and
    /// arrives at a clear depth there; the others arrive at the runway's outermost free places, clear of that column,
    /// which is kept for the clients to come.
    Spot arrival(const Show& show, const Session& player, bool client) const;

    /// The next round; after the second, the final.
    void beginRound(Show& show);
    /// Dressing up follows, once the client has typed the theme out.
    void themeChosen(Show& show, const Element& theme);
    /// The scripted contestants to the middle of the front of the stage, where the client asks for poses, side by side
    /// an avatar's width apart, each keeping its side of every client, so that none walks past another; nobody while
    /// there is no room for that. From the middle, each has room to make way for a client wherever its pose is asked
    /// for. Everyone in the show's room is told, the players too: in a show, a client walks its own avatar where it
    /// is told.
    void walkOntoStage(Show& show);
    /// Notes the walk. When a client walks, to a pose of its own or wherever a child taps, the scripted players whom
    /// it would stand on make way for it.
    void walked(Show& show, Session& player, Spot from, bool client);
    /// Out of the arrivals' column to the free place of the runway nearest it, so that the next client to join finds
    /// the column free; nowhere while no place is free.
    void stepAside(Show& show, Session& client);

private:
    void offerThemes(Show& show);
    void dressUp(Show& show);
    void scoreThemes(Show& show);
    void posePhase(Show& show);
    void scriptedPoses(Show& show);
    void judgeRound(Show& show);
    /// The score board: the contestants still in, by their points of the whole show, this round's included.
    void tellBoard(Show& show, bool roundCounted);
    void endShow(Show& show);
    /// Everyone who played the show and is still in its room or went out of it, ranked.
    std::vector<Standing> standings(const Show& show) const;
    void tellWinners(const Show& show, std::vector<Element> winners) const;
    /// To a spot of that area clear of everyone but the host.
    void walkWithin(Show& show, Session& player, const FloorArea& area);
    /// The scripted contestants on the runway make way for a client who would stand on one of them: side by side, each
    /// keeping its side of everyone else, as long as the runway has room for that. Otherwise, and in the lounge, each
    /// one in the way goes to the nearest free spot that it reaches, passing nobody.
    void makeWay(Show& show, const Session& client);
    /// Where the clients show the player at this moment.
    Spot whereNow(const Show& show, const Session& player) const;
    /// The walks of everyone in the show's room but the player; one who has not walked stands where it arrived.
    std::vector<Walk> walksBut(const Show& show, const Session& player) const;
    /// To the nearest spot of that area that it reaches, passing nobody, clear of everyone; with none, to the one that
    /// is the farthest from them, as long as that is farther than where it is.
    void walkClear(Show& show, Session& player, const FloorArea& area);
    /// At the front of the stage, at a depth where nobody in front hides a name plate.
    static bool onRunway(const Session& player);
    /// The scripted contestants at the front of the stage, to the places nearest those `wanted` for them, given where
    /// they stand, in order, that keep them apart and each on its side of everyone else there. False, and nobody
    /// moves, when there are no such places.
    bool lineUp(Show& show, const std::function<std::vector<int>(const std::vector<int>&)>& wanted);
    /// The runway's places, an avatar's width apart on either side of the arrivals' column, that are clear of the
    /// others: those nearest the column first.
    static std::vector<Spot> freePlaces(const std::vector<Spot>& others);

    /// To the player's balance, online or not.
    void credit(const std::string& name, int stars) const;
    Element scoreElement(const std::string& name, const Show::Score& score, int place) const;
    /// By the points of this round.
    std::vector<std::string> ranked(const Show& show) const;

    Server& _server;
    OpenShows& _shows;
    const Element& _settings;
};

} // namespace vesko::devserver
