/*
 * Plays the fashion show lobby from end to end: a test enters the world, opens the lobby by
 * tapping, pushes server messages into standIn, and then checks both what is on screen and what
 * the client sent. The log of received requests is the shared state, so a test empties it with
 * takeRequests or clearReceived before the stretch it wants to judge. Time passes through wait,
 * which is how the polling for parties is counted.
 */
#include "support/journey/WorldJourney.h"

#include <gmock/gmock.h>

namespace vesko {
namespace {

using devserver::Element;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* PARTY_TYPE = "fashion-show-studio-party";
constexpr const char* SHOW_ROOM = "Our Raz Uruvo Vodider Iviv 7";

/// The lobby, with the party messages played by the test in the server's place.
class Lobby : public WorldJourney {
protected:
    Lobby() {
        for (const char* tag : {"pr.cr.lv", "pr.ls", "pr.jn.pp.ty", "pr.jn.rm", "pr.cr", "pr.lv.pp", "fs.chk.mylvl"})
            standIn.ignore(tag);
    }

    void openLobby() {
        tap("btnPlayGames");
        require(waitFor("btnFashionShow"));
        tap("btnFashionShow");
        require(waitFor("hostFashionShow"));
    }

    static Element party(int id, const std::string& host, int occupied) {
        return Element("prt").with("id", id).with("oc", occupied).with("mx", 10).add(Element("usr").with("id", host));
    }

    void listParties(std::vector<Element> parties) {
        standIn.push(Element("pr.ls.ok").wrap("prt", std::move(parties)));
        wait(0.5);
    }

    /// The party requests in the order they were sent, with their attributes.
    std::vector<std::string> partyRequests() const {
        std::vector<std::string> lines;
        for (const auto& request : standIn.received()) {
            // Other traffic of the world is dropped here, so a test can compare the exact list of
            // party requests.
            if (!request.tag().starts_with("pr.") && !request.tag().starts_with("fs."))
                continue;
            std::string line = request.tag();
            // The fixed order of the three names fixes the order in the line: a pr.cr with as1 and
            // ne1 reads "pr.cr as1=# ne1=...", however the request was built.
            for (const char* attribute : {"as1", "ne1", "in1"}) {
                if (request.has(attribute))
                    line += " " + std::string(attribute) + "=" + request.attribute(attribute);
            }
            lines.push_back(line);
        }
        return lines;
    }

    std::vector<std::string> takeRequests() {
        // Reading and emptying go together, so the next call reports just what was sent in
        // between.
        auto lines = partyRequests();
        standIn.clearReceived();
        return lines;
    }
};

TEST_F(Lobby, ListsTheOpenShowsAndKeepsTheListFreshUntilClosed) {
    enterWorld();
    openLobby();
    EXPECT_THAT(takeRequests(), ElementsAre("pr.cr.lv", "fs.chk.mylvl", std::string("pr.ls as1=") + PARTY_TYPE));
    shot("lobby-empty");

    // Five parties are listed, and the fifth, eve, is expected to be off the visible rows.
    listParties({party(1, "ann", 1), party(2, "bob", 4), party(3, "cat", 9), party(4, "dan", 2), party(5, "eve", 3)});
    EXPECT_TRUE(seesText("ann") && seesText("dan") && seesText("9/10"));
    EXPECT_FALSE(seesText("eve"));
    shot("lobby-shows");

    wait(5);
    EXPECT_THAT(takeRequests(), ElementsAre(std::string("pr.ls as1=") + PARTY_TYPE));

    tap("closeButton");
    require(waitUntilGone("hostFashionShow"));
    // Eleven seconds cover two polling steps of five, so a timer left running after the close
    // would show up as requests.
    wait(11);
    EXPECT_THAT(takeRequests(), IsEmpty());
    EXPECT_TRUE(worldIsFree());

    // The same lobby opens again: it asks for the list, and for nothing it knows already.
    openLobby();
    EXPECT_THAT(takeRequests(), ElementsAre(std::string("pr.ls as1=") + PARTY_TYPE));
    EXPECT_TRUE(seesText("ann"));
}

TEST_F(Lobby, StopsAskingAfterFiveMinutesAndLeavesThePartyPanelOnce) {
    enterWorld();
    openLobby();
    standIn.clearReceived();
    // One list request comes per five seconds: 300 / 5 = 60. The extra second lets the end of the
    // five minutes send its single pr.lv.pp.
    wait(301);
    EXPECT_EQ(standIn.received("pr.ls").size(), 60u);
    EXPECT_EQ(standIn.received("pr.lv.pp").size(), 1u);
    EXPECT_TRUE(sees("hostFashionShow"));

    // Opened again, it asks afresh.
    tap("closeButton");
    openLobby();
    standIn.clearReceived();
    wait(10.5);
    EXPECT_EQ(standIn.received("pr.ls").size(), 2u);
}

TEST_F(Lobby, JoinsAndHostsThroughThePartyPanel) {
    enterWorld();
    openLobby();
    listParties({party(7, "ann", 1), party(8, "bob", 4)});
    standIn.clearReceived();

    // Rows count from 0, so row1 is bob's party and the room request carries its id, 8.
    tap("row1/joinButton");
    wait(0.2);
    EXPECT_THAT(partyRequests(), ElementsAre(std::string("pr.jn.pp.ty as1=") + PARTY_TYPE, "pr.jn.rm in1=8"));
    EXPECT_FALSE(sees("hostFashionShow"));
    EXPECT_TRUE(sees("loadingCover"));

    // The server says no: the player is told so, and is back in the game centre.
    standIn.clearReceived();
    standIn.push(Element("pr.jn.rm.fa").with("re", "full"));
    require(waitFor("okButton"));
    EXPECT_THAT(takeRequests(), ElementsAre("pr.lv.pp"));
    shot("lobby-refused");
    tap("okButton");
    require(waitUntilGone("okButton"));
    EXPECT_TRUE(worldIsFree());

    openLobby();
    standIn.clearReceived();
    tap("hostFashionShow");
    wait(0.2);
    EXPECT_THAT(partyRequests(), ElementsAre(std::string("pr.jn.pp.ty as1=") + PARTY_TYPE,
                                             std::string("pr.cr as1=# ne1=") + PARTY_TYPE));

    // A show of one's own that cannot be made is told the same way.
    standIn.push(Element("pr.cr.ae").with("typ", PARTY_TYPE));
    require(waitFor("okButton"));
    tap("okButton");
    require(waitUntilGone("okButton"));
    EXPECT_TRUE(worldIsFree());
}

TEST_F(Lobby, EndsWithTheRoomItTookThePlayerFrom) {
    standIn.world().rooms[SHOW_ROOM] = {SHOW_ROOM, 512, 600};
    enterWorld();
    openLobby();
    standIn.push(Element("rm.jn.ar").with("tr", SHOW_ROOM));
    waitInRoom(SHOW_ROOM);
    EXPECT_FALSE(sees("hostFashionShow"));
    EXPECT_TRUE(worldIsFree());
    standIn.clearReceived();
    // Six seconds is longer than one polling step, so a lobby still asking would be caught.
    wait(6);
    EXPECT_THAT(standIn.received("pr.ls"), IsEmpty());
}

} // namespace
} // namespace vesko
