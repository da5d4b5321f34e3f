#include "devserver/RoomFloor.h"
#include "support/standin/StandIn.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>

namespace vesko::devserver {
namespace {

std::string placeOf(const StandIn::Player& player) {
    return std::to_string(player->x) + "," + std::to_string(player->y);
}

std::string placeOf(Spot spot) {
    return std::to_string(spot.x) + "," + std::to_string(spot.y);
}

bool onFloor(const RoomInfo& room, Spot spot) {
    return std::ranges::any_of(room.floor, [spot](const FloorArea& area) {
        return area.left <= spot.x && spot.x <= area.right && area.top <= spot.y && spot.y <= area.bottom;
    });
}

TEST(Rooms, ClientsArriveInTheEntrysColumnAndScriptedPlayersClearOfIt) {
    // A client stands at the entry's x whatever it is told; only the depth is the server's to choose, and the front
    // of the column is taken first, so that the next client still finds a clear depth behind.
    const RoomInfo hall{"Hall", 500, 600, {{300, 560, 900, 660}}};
    const RoomInfo deepHall{"Deep hall", 500, 600, {{300, 460, 900, 660}}};
    struct Case {
        const RoomInfo& room;
        std::vector<Spot> others;
        bool scripted;
        std::string arrival;
    };
    const Case cases[] = {
        {hall, {}, false, "500,660"},
        {hall, {{640, 660}}, false, "500,660"},
        {hall, {{500, 600}}, false, "500,660"},
        {hall, {{500, 620}, {300, 560}}, false, "500,560"},
        {deepHall, {{500, 660}}, false, "500,490"},
        {deepHall, {{500, 660}, {640, 490}}, false, "500,490"},
        {deepHall, {{500, 630}}, false, "500,460"},
        {hall, {}, true, "360,600"},
        {hall, {{360, 600}}, true, "640,600"},
        {hall, {{360, 600}, {640, 600}, {780, 600}}, true, "900,660"},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(placeOf(RoomFloor(each.room).arrival(each.others, each.scripted)), each.arrival)
            << each.room.name << ", " << each.others.size() << (each.scripted ? " others, scripted" : " others");
    }
}

TEST(Rooms, ClientsArrivingInTurnInEachRoomOfTheWorldStandApartOnItsFloor) {
    // Whoever arrived before stays where the server put it, since a client is not moved by the echo of its own place.
    StandIn standIn;
    for (const auto& [name, room] : standIn.world().rooms) {
        SCOPED_TRACE(name);
        for (int resident = 0; resident < 3; ++resident)
            standIn.addPlayer(name + std::to_string(resident), name);
        const std::vector<Spot> residents = standIn.server().spotsIn(name);
        std::vector<Spot> clients;
        const auto arrive = [&] {
            std::vector<Spot> others = residents;
            others.insert(others.end(), clients.begin(), clients.end());
            const Spot spot = RoomFloor(room).arrival(others, false);
            EXPECT_EQ(spot.x, 500) << "where a client stands, whatever it is told";
            EXPECT_TRUE(onFloor(room, spot)) << placeOf(spot);
            clients.push_back(spot);
            return others;
        };
        for (int client = 0; client < 2; ++client) {
            for (const Spot other : arrive())
                EXPECT_TRUE(RoomFloor::apart(clients.back(), other))
                    << placeOf(clients.back()) << " and " << placeOf(other);
        }

        // The column holds two, one behind the other; a third stands as far from both as it can.
        arrive();
        EXPECT_GE(std::abs(clients[2].y - clients[0].y), 80) << placeOf(clients[2]);
        EXPECT_GE(std::abs(clients[2].y - clients[1].y), 80) << placeOf(clients[2]);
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
