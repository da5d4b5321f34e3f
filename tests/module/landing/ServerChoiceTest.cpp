/*
 * Checks which server a login picks. choose builds server and buddy records from short rows, runs
 * them through serversOfOwnRegion and then chooseServer, and returns the place of the chosen
 * server in the full list.
 */
#include "module/login/ServerChoice.h"

#include <gtest/gtest.h>

namespace vesko {
namespace {

struct Listed {
    std::string name;
    int freePlaces;
    std::string region = "M_EN";
};

/// The place of the chosen server in the list, or -1.
int choose(const std::vector<Listed>& listed, const std::vector<std::string>& withBuddies) {
    RecordList<ServerState> servers;
    for (const Listed& row : listed) {
        const auto server = ServerState::make();
        server->name = row.name;
        server->freeSpace = row.freePlaces;
        server->region = row.region;
        // The id is the place in the list, counted before the server is added, so it still tells
        // the place after the region filter has dropped others.
        server->serverId = static_cast<int>(servers.size());
        servers.push_back(server);
    }
    RecordList<ServerBuddyInfo> buddies;
    for (const std::string& name : withBuddies)
        buddies.emplace_back(ServerBuddyInfo::make())->serverName = name;
    const auto chosen = chooseServer(serversOfOwnRegion(servers), buddies);
    return chosen ? chosen->serverId : -1;
}

TEST(ServerChoice, BuddiesComeFirstThenRoomThenOrder) {
    // Five free places count as full and six as room. A buddy's server with room wins, in the
    // order of the buddies; otherwise the first with room is taken. Of two servers with one name
    // the later stands for it: with b at places 1 and 2, place 2 is chosen, but if that one is
    // full, b is passed over and place 0 wins. The region "m_en" does not match, as case counts.
    const struct {
        std::string_view why;
        std::vector<Listed> servers;
        std::vector<std::string> withBuddies;
        int chosen;
    } cases[] = {
        {"buddies, in the order of their list", {{"a", 50}, {"b", 50}, {"c", 6}}, {"c", "b"}, 2},
        {"five places are not room", {{"a", 5}, {"b", 6}, {"c", 5}}, {"c"}, 1},
        {"all are full", {{"x", 50, "EN"}, {"a", 0}, {"b", 5}}, {"b"}, 1},
        {"buddies elsewhere", {{"a", 50}, {"b", 50, "m_en"}}, {"b", "unknown"}, 0},
        {"the later of one name", {{"a", 50}, {"b", 50}, {"b", 9}}, {"b"}, 2},
        {"the later of one name is full", {{"a", 50}, {"b", 50}, {"b", 0}}, {"b"}, 0},
        {"none in the region", {{"a", 50, "M_DE"}}, {"a"}, -1},
    };
    for (const auto& test : cases)
        EXPECT_EQ(choose(test.servers, test.withBuddies), test.chosen) << test.why;
}

} // namespace
} // namespace vesko
