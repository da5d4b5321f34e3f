// A whole fashion show on the stand-in, played through the party and show clients.

#include "client/WithStandIn.h"

#include "client/fashionshow/FashionShowClient.h"
#include "client/party/FashionShowEntityConverter.h"
#include "client/party/PartyClient.h"
#include "client/party/PartyEntityConverter.h"

#include <gmock/gmock.h>

namespace vesko {
namespace {

using namespace FashionShowServerEvent;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr std::string_view PARTY_TYPE = "fashion-show-studio-party";

/// A player in a show: notes the show's messages in order, with what matters of each.
struct ShowGoer : Object {
    // All listeners are in place before a request of the show goes out. Party and show messages
    // are noted in separate lists, so each can be compared in order without the other.
    explicit ShowGoer(std::shared_ptr<Visitor> visitor) : player(std::move(visitor)) {
        note(PartyServerEvent::PARTY_LIST_OK, party,
             [](const RecordList<Party>& list) { return "parties " + std::to_string(list.size()); });
        note(PartyServerEvent::CREATE_PARTY_OK, party, [](const std::string&, bool) { return std::string("created"); });
        note(PartyServerEvent::JOIN_PARTY_ROOM_FAIL, party, [](const std::string&) { return std::string("refused"); });
        note(PartyServerEvent::JOIN_PARTY_ALREADY_STARTED, party, [] { return std::string("already started"); });
        // Only notes the room. The client does not follow by itself; goIn() makes the request.
        player->client->addListener(
            JOIN_ANOTHER_ROOM, this,
            [this](const std::string& room, const std::string&, const std::string&, bool) { sentTo = room; });

        note(GET_CURRENT_FASHION_SHOW_PARTY_OK, show, [](const std::shared_ptr<FashionShowParty>& record) {
            return "record " + *record->hostname + " " + *record->state;
        });
        note(STATUS, show, [](const std::string& state) { return state; });
        note(START_FASHION_SHOW_OK, show, [] { return std::string("started"); });
        note(START_FASHION_SHOW_FAIL, show, [](const std::string&) { return std::string("not yet"); });
        // Replaces the list of the round before. at(0) throws on an empty list instead of reading
        // past it.
        note(SELECT_THEME, show, [this](const RecordList<Theme>& list) {
            themes = list;
            return "themes " + *list.at(0)->name;
        });
        note(THEME_SELECTED_OK, show, [](const std::shared_ptr<Theme>& theme) { return "theme " + *theme->name; });
        note(DRESSUP_OUT_OF_TIME, show, [] { return std::string("dressed"); });
        note(THEME_SCORE, show, [](const std::shared_ptr<FashionShowScore>&) { return std::string("own score"); });
        note(USER_SCORE_LIST, show, [](const std::string&, const RecordList<FashionShowScore>& list) {
            return "board " + std::to_string(list.size());
        });
        note(DISPLAY_USER_THEME_SCORES, show, [](int) { return std::string("scores"); });
        note(START_POSING_PHASE, show, [](int) { return std::string("posing"); });
        // The pose is answered inside the listener, so it goes out at the moment it is asked for.
        // With posesToStrike at 4 and 40 points each, the round brings 160. At 0 the player only
        // watches.
        note(POSE_NOW, show, [this](int) {
            poseTimes.push_back(now);
            if (posesToStrike > 0) {
                --posesToStrike;
                shows->requestFashionShowPoseMade(40);
            }
            return std::string("pose");
        });
        note(WINNERS_SELECTED, show, [this](int, int round, const RecordList<FashionShowScore>& list) {
            winners = list;
            return "winners " + std::to_string(round);
        });
        // Adds to the list across rounds, while winners holds only the latest round.
        note(TELEPORT_USER_LIST, show, [this](const RecordList<User>& list) {
            for (const auto& user : list)
                eliminated.push_back(*user->id);
            return std::string("out");
        });
        note(MODEL_BASED_THEME, show,
             [](const RecordList<User>& models) { return "models " + std::to_string(models.size()); });
        note(FINAL_SCORE_LIST_OK, show,
             [this](const std::shared_ptr<JudgePoints>& judge, const RecordList<FashionShowTotalScore>& list) {
                 standings = list;
                 return "standings " + *judge->username;
             });
        note(GAME_OVER, show, [](const std::string&) { return std::string("over"); });
        shows->addListener(ROUND_TIMER, this, [this](const std::string& phase, int count, int total) {
            // Ticks below the full count are left out, so a phase that starts at 40 of 40 gives
            // one "USERS_POSING 40" and not an entry for each second.
            if (count == total)
                timers.push_back(phase + " " + std::to_string(total));
        });
    }

    template <class... Values, class Describe>
    void note(const wire::Incoming<Values...>& message, std::vector<std::string>& into, Describe describe) {
        // The target list is held by reference and must live as long as the listener. Here it is
        // always a member of this object. The describing function is copied.
        const auto add = [this, &into, describe](const Values&... values) { into.push_back(describe(values...)); };
        // The tag's prefix picks the client to listen through: "fs." goes to the show client, the
        // rest to the party client.
        if (message.tag.starts_with("fs."))
            shows->addListener(message, this, add);
        else
            parties->addListener(message, this, add);
    }

    // Must stay above the two clients, whose initializers read it.
    std::shared_ptr<Visitor> player;
    std::unique_ptr<PartyClient> parties = std::make_unique<PartyClient>(player->client);
    std::unique_ptr<FashionShowClient> shows = std::make_unique<FashionShowClient>(player->client);
    std::vector<std::string> party;
    std::vector<std::string> show;
    std::vector<std::string> timers;
    std::string sentTo;
    RecordList<Theme> themes;
    RecordList<FashionShowScore> winners;
    RecordList<FashionShowTotalScore> standings;
    std::vector<std::string> eliminated;
    std::vector<double> poseTimes;
    int posesToStrike = 0;
    double now = 0;
};

class ShowOnStandIn : public WithStandIn {
protected:
    std::unique_ptr<ShowGoer> arrive(std::string name, std::string password) {
        // enter() has finished the login and the room before the listeners exist, so nothing from
        // that stage is noted. The first entry is the answer to the party list requested below.
        auto goer = std::make_unique<ShowGoer>(enter(std::move(name), std::move(password)));
        goer->parties->requestLeaveCurrentParty();
        goer->parties->requestPartyList(PARTY_TYPE);
        settle();
        return goer;
    }

    /// Follows the server's move into the show's room.
    void goIn(ShowGoer& goer) {
        // The server's move must have arrived before sentTo is read. sentTo is never cleared and
        // would still hold the earlier room on a second call.
        settle();
        ASSERT_FALSE(goer.sentTo.empty());
        goer.player->client->requestJoinRoom(goer.sentTo, "false");
        settle();
    }

    /// The stand-in's seconds, a quarter at a time, with the clients served between.
    void play(double seconds, std::initializer_list<ShowGoer*> goers) {
        // A quarter is exact in binary, so the sum does not drift: 8 seconds are 32 steps. The
        // clock is copied to the goers before settle(), because their listeners run inside it.
        for (double passed = 0; passed < seconds; passed += STEP) {
            standIn.step(STEP);
            for (ShowGoer* goer : goers)
                goer->now = standIn.server().now();
            settle();
        }
    }

    /// Whatever the host's theme list holds, the second is chosen; in the second round a pair.
    void chooseSecondTheme(ShowGoer& host) {
        // The list is the one noted last, so the server must have sent this round's themes before
        // the call.
        ASSERT_GE(host.themes.size(), 2u);
        host.shows->requestThemeSelectionById(host.themes[1]->id);
        settle();
    }

    static constexpr double STEP = 0.25;
};

TEST_F(ShowOnStandIn, AHostChoosesTheThemesOfAWholeShow) {
    auto mia = arrive("mia", "sunshine");
    // One show is already open before she creates her own.
    EXPECT_THAT(mia->party, ElementsAre("parties 1"));

    mia->parties->requestJoinPartyPanelByType(PARTY_TYPE);
    mia->parties->requestCreateParty(PARTY_TYPE, "#");
    goIn(*mia);
    EXPECT_THAT(mia->sentTo, testing::StartsWith("Raz Uruvo Vodider Iviv"));
    EXPECT_THAT(mia->show, IsEmpty()) << "nothing of the show is heard before its record is asked for";

    // The show's messages begin only with this request. The start sent right after it comes too
    // early and is answered "not yet"; the show becomes ready during the 8 seconds.
    mia->shows->requestGetCurrentFashionShowParty(mia->sentTo);
    mia->shows->requestStartFashionShow();
    play(8, {mia.get()});
    EXPECT_THAT(mia->show, ElementsAre("record mia WAITING_FOR_MORE_USERS", "not yet", "READY_TO_START"));

    // Emptied so that the exact list below covers only the round itself.
    mia->show.clear();
    mia->shows->requestStartFashionShow();
    settle();
    // The theme is chosen before play() moves the clock on, well within the 15 seconds of the
    // theme phase.
    chooseSecondTheme(*mia);
    play(90, {mia.get()});
    ASSERT_GE(mia->themes.size(), 2u);
    EXPECT_EQ(mia->themes[1]->themeCount, 1);
    // The order is exact. The board of three comes once after dressing and again after the four
    // poses, and one contestant goes out at the end.
    EXPECT_THAT(mia->show, ElementsAre("started", "WAITING_FOR_THEME", "themes beach day", "theme winter wonderland",
                                       "dressed", "board 3", "scores", "posing", "pose", "pose", "pose", "pose",
                                       "board 3", "winners 1", "out"));

    mia->show.clear();
    // Until the second round's themes arrive, the list still holds those of the first, so the
    // clock must run before choosing.
    play(20, {mia.get()});
    chooseSecondTheme(*mia);
    ASSERT_GE(mia->themes.size(), 2u);
    // The second round offers pairs: the name joins two themes with a slash, and the count is 2
    // instead of 1.
    EXPECT_THAT(*mia->themes[1]->name, testing::HasSubstr("/"));
    EXPECT_EQ(mia->themes[1]->themeCount, 2);
    play(240, {mia.get()});
    // Two models are left of the three contestants. From here only single entries are checked, not
    // their whole order, apart from the last one.
    EXPECT_THAT(mia->show, Contains("models 2"));
    EXPECT_THAT(mia->show, Contains("standings mia"));
    EXPECT_THAT(mia->show, Contains("GAME_ENDED"));
    EXPECT_EQ(mia->show.back(), "over");
    ASSERT_EQ(mia->winners.size(), 1u) << "the final names its winner alone";
    ASSERT_EQ(mia->standings.size(), 3u) << "the one who was out stands last";
    // The winners list now holds the final's only winner, who must lead the standings with the
    // same total. The contestant who went out first closes them.
    EXPECT_EQ(mia->standings.front()->username, mia->winners.front()->username);
    EXPECT_EQ(mia->standings.front()->totalScore, mia->winners.front()->totalScore);
    EXPECT_EQ(mia->standings.back()->username, mia->eliminated.at(0));
    EXPECT_THAT(mia->timers, Contains("WAITING_FOR_THEME 15"));
    EXPECT_THAT(mia->timers, Contains("WAITING_FOR_EVERYONE_TO_DRESSUP 30"));
    EXPECT_THAT(mia->timers, Contains("USERS_POSING 40"));
    // Starts at the second pose to compare each with the one before. The gap between two rounds is
    // checked as well.
    for (std::size_t pose = 1; pose < mia->poseTimes.size(); ++pose)
        EXPECT_GE(mia->poseTimes[pose] - mia->poseTimes[pose - 1], 8) << "poses come at least 8 s apart";
}

TEST_F(ShowOnStandIn, AContestantWhoDoesNotPoseIsOutAndWatchesTheRest) {
    auto leo = arrive("leo", "rainbow");
    // An unknown party is answered with a refusal, which differs from the answer for a show that
    // is already running.
    leo->parties->requestJoinPartyRoom(999);
    settle();
    EXPECT_THAT(leo->party, ElementsAre("parties 1", "refused"));

    const auto listed = standIn.received("pr.ls");
    leo->parties->requestJoinPartyPanelByType(PARTY_TYPE);
    // This is the show that was open from the start; its host is jules, not the player.
    leo->parties->requestJoinPartyRoom(1);
    goIn(*leo);
    leo->shows->requestGetCurrentFashionShowParty(leo->sentTo);
    play(60, {leo.get()});
    EXPECT_THAT(leo->show, testing::IsSupersetOf({"record jules READY_TO_START", "WAITING_FOR_THEME", "own score"}));
    // The themes go to the host, so a contestant hears of the phase but gets no list to choose
    // from.
    EXPECT_THAT(leo->show, Not(Contains(testing::StartsWith("themes"))));

    // Somebody else comes too late.
    auto mia = arrive("mia", "sunshine");
    // The show has been running for up to a minute, so the answer is "already started".
    mia->parties->requestJoinPartyRoom(1);
    settle();
    EXPECT_THAT(mia->party, Contains("already started"));

    play(60, {leo.get()});
    EXPECT_THAT(leo->eliminated, ElementsAre("leo"));
    // posesToStrike was left at 0, so not one pose was sent, and that is what puts him out.
    EXPECT_TRUE(standIn.received("fs.gv.ps").empty());

    // Being out does not end the messages: he stays in the room and hears the standings and the
    // end.
    play(400, {leo.get()});
    EXPECT_THAT(leo->show, Contains("standings jules"));
    EXPECT_EQ(leo->show.back(), "over");
}

TEST_F(ShowOnStandIn, PosePointsCountTowardsTheRound) {
    auto leo = arrive("leo", "rainbow");
    leo->parties->requestJoinPartyRoom(1);
    goIn(*leo);
    // Set before the show's messages begin, so that the first pose is already answered. Four
    // matches the number of poses in a round.
    leo->posesToStrike = 4;
    leo->shows->requestGetCurrentFashionShowParty(leo->sentTo);
    play(120, {leo.get()});
    EXPECT_THAT(leo->eliminated, Not(Contains("leo")));
    const auto sent = standIn.received("fs.gv.ps");
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0].number("in1"), 40);
    // The name is compared as an optional text. The check below must come before the iterator is
    // read, as the player may not be among the winners.
    const auto own = std::ranges::find(leo->winners, std::optional<std::string>("leo"), &FashionShowScore::username);
    ASSERT_NE(own, leo->winners.end());
    // Four poses of 40 points make 160.
    EXPECT_EQ((*own)->bonusScore, 160) << "the poses' points";
}

TEST_F(ShowOnStandIn, AShowThatNobodyWatchesEndsAndAFreshOneOpens) {
    auto leo = arrive("leo", "rainbow");
    leo->parties->requestJoinPartyRoom(1);
    goIn(*leo);
    leo->shows->requestGetCurrentFashionShowParty(leo->sentTo);
    play(20, {leo.get()});
    ASSERT_THAT(leo->show, Contains("WAITING_FOR_THEME"));

    // He was the only player watching, and going back to the first room leaves the show without an
    // audience.
    leo->player->client->requestJoinRoom(ROOM, "false");
    play(1, {leo.get()});
    // One second is enough for the show to close and its cast to leave the server.
    EXPECT_EQ(standIn.server().findPlayer("ada"), nullptr) << "the cast has gone home";

    leo->party.clear();
    leo->parties->requestPartyList(PARTY_TYPE);
    settle();
    // Still one party on the list, but not the same one: the old id is refused below, so the fresh
    // show has another.
    EXPECT_THAT(leo->party, ElementsAre("parties 1"));
    leo->parties->requestJoinPartyRoom(1);
    settle();
    EXPECT_THAT(leo->party, Contains("refused")) << "the old show is over";
}

} // namespace
} // namespace vesko
