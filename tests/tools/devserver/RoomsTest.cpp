#include "devserver/RoomFloor.h"
#include "support/standin/StandIn.h"

#include <gmock/gmock.h>

namespace vesko::devserver {
namespace {

std::string placeOf(const StandIn::Player& player) {
    return std::to_string(player->x) + "," + std::to_string(player->y);
}

TEST(Rooms, ClientsArriveInTheEntrysColumnAndScriptedPlayersClearOfIt) {
    // A client stands at the entry's x whatever it is told; only the depth is the server's to choose.
    const RoomInfo hall{"Hall", 500, 600, {{300, 560, 900, 660}}};
    struct Case {
        std::vector<Spot> others;
        bool scripted;
        std::string arrival;
    };
    const Case cases[] = {
        {{}, false, "500,600"},
        {{{640, 600}}, false, "500,600"},
        {{{500, 600}}, false, "500,660"},
        {{{500, 620}, {300, 560}}, false, "500,560"},
        {{}, true, "360,600"},
        {{{360, 600}}, true, "640,600"},
        {{{360, 600}, {640, 600}, {780, 600}}, true, "900,660"},
    };
    for (const Case& each : cases) {
        const Spot spot = RoomFloor(hall).arrival(each.others, each.scripted);
        EXPECT_EQ(std::to_string(spot.x) + "," + std::to_string(spot.y), each.arrival)
            << each.others.size() << (each.scripted ? " others, scripted" : " others");
    }
}

TEST(Rooms, ScriptedArrivalsOnAFullFloorTakeTheRoomiestSpotAndAllAreToldWhere) {
    StandIn standIn;
    standIn.world().rooms["Lane"] = {"Lane", 500, 600, {{300, 600, 900, 600}}};
    std::vector<std::string> places;
    std::vector<StandIn::Player> players;
    for (const char* name : {"ann", "bob", "cat", "dan", "eve"}) {
        players.push_back(standIn.addPlayer(name, "Lane"));
        places.push_back(placeOf(players.back()));
    }
    EXPECT_THAT(places, testing::ElementsAre("360,600", "640,600", "780,600", "900,600", "430,600"))
        << "140 px apart and off the entry, nearest it first; then as far from the nearest as can be";
    EXPECT_EQ(players[1].heard("rm.jn.ok").at(0).attribute("x"), "640");
    EXPECT_EQ(players[0].heard("rm.jn.usr").at(0).child("usr").child("usr").child("ava").attribute("x"), "640")
        << "the others see the newcomer where it stands";

    standIn.world().rooms["Stage"] = {"Stage", 512, 600, {}};
    standIn.addPlayer("gus", "Stage");
    EXPECT_EQ(placeOf(standIn.addPlayer("hal", "Stage")), "512,600") << "a room without a floor has its entry alone";
}

TEST(Rooms, EachRoomOfTheWorldSeatsAHandfulOfScriptedPlayersApartAndOffTheEntry) {
    StandIn standIn;
    for (const auto& [name, room] : standIn.world().rooms) {
        std::vector<StandIn::Player> players;
        for (int arrival = 0; arrival < 5; ++arrival) {
            players.push_back(standIn.addPlayer(name + std::to_string(arrival), name));
            EXPECT_TRUE(RoomFloor::apart({room.x, room.y}, {players.back()->x, players.back()->y})) << name;
            for (std::size_t before = 0; before + 1 < players.size(); ++before)
                EXPECT_TRUE(
                    RoomFloor::apart({players[before]->x, players[before]->y}, {players.back()->x, players.back()->y}))
                    << name << ": " << placeOf(players[before]) << " and " << placeOf(players.back());
        }
    }
}

} // namespace
} // namespace vesko::devserver
