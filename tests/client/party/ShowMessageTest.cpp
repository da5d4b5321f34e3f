/*
 * Feeds hand-written replies to the party and show clients and compares their requests with the
 * exact text expected. For replies, hear() adds a listener to the shared connection, pushes one
 * text through it and returns the values, or nothing when the message was dropped. An engaged
 * result that holds a null record is therefore different from no result. For requests, a bare
 * socket takes what the clients write, and payloads() strips the frames.
 */
#include "client/WireTest.h"

#include "client/entity/HighScore.h"
#include "client/fashionshow/FashionShowClient.h"
#include "client/party/FashionShowEntityConverter.h"
#include "client/party/PartyClient.h"
#include "client/party/PartyEntityConverter.h"

namespace vesko {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Optional;

// The tests never name the party client. It is built on the fixture's connection so that the party
// messages are handled there, and the base class has created that connection by then.
class PartyReplies : public WireTest {
protected:
    PartyClient party{client};
};

TEST_F(PartyReplies, ReadTheirAttributes) {
    using namespace PartyServerEvent;
    EXPECT_THAT(hear(JOIN_PARTY_PANEL_TYPE_OK, R"(<pr.jn.pp.ty.ok ty="fashion-show-studio-party"/>)"),
                Optional(FieldsAre("fashion-show-studio-party")));
    // A missing text attribute reaches the listener as the word "undefined", not as an empty text.
    EXPECT_THAT(hear(JOIN_PARTY_ROOM_FAIL, "<pr.jn.rm.fa/>"), Optional(FieldsAre("undefined")));
    // A count with a fraction is cut, so "3.9" arrives as 3.
    EXPECT_THAT(hear(GET_USER_OPEN_PARTY_COUNT_OK, R"(<pr.gopcl.ok cnt="3.9" pt="x"/>)"), Optional(FieldsAre(3, "x")));
    EXPECT_THAT(hear(GET_CURRENT_USER_COUNT_OK, R"(<pr.cr.gcnt.ok cc="2" mx="8"/>)"), Optional(FieldsAre(2, 8)));
    EXPECT_THAT(hear(CREATE_PARTY_OK, R"(<pr.cr.ok nm="n" ih="true"/>)"), Optional(FieldsAre("n", true)));
    EXPECT_THAT(hear(CREATE_PARTY_FAIL_ALREADY_EXISTS, R"(<pr.cr.ae typ="t"/>)"), Optional(FieldsAre("t")));
    // A message without values ignores its attributes. hear() then returns an empty tuple, so the
    // check only tells that the listener was called.
    EXPECT_TRUE(hear(JOIN_PARTY_ALREADY_STARTED, R"(<pr.jn.as re="ignored"/>)"));
    EXPECT_TRUE(hear(JOIN_PARTY_PANEL_OK, "<pr.jn.pp/>"));
}

TEST_F(PartyReplies, FindTheirRecordsInTheirWrappers) {
    using namespace PartyServerEvent;
    // Without any records the listener is still called, with an empty list.
    EXPECT_THAT(hear(PARTY_LIST_OK, "<pr.ls.ok/>"), Optional(FieldsAre(IsEmpty())));
    // The outer prt is the wrapper and the inner ones are the records. The x between them is
    // skipped, which leaves two parties. value() throws if the message was dropped, so the test
    // stops there.
    const auto [parties] =
        hear(PARTY_LIST_OK, R"(<pr.ls.ok><prt><prt id="4"><usr id="mia"/></prt><x/><prt id="5"/></prt></pr.ls.ok>)")
            .value();
    ASSERT_EQ(parties.size(), 2u);
    EXPECT_EQ(parties[0]->host->id, "mia");
    EXPECT_EQ(parties[1]->id, 5);

    // Here the prt is the wrapper and it is empty, so the listener gets a null party. In the next
    // check the wrapper itself is absent and the message is dropped.
    EXPECT_THAT(hear(GET_CURRENT_PARTY_OK, "<pr.cr.pt.ok><prt/></pr.cr.pt.ok>"), Optional(FieldsAre(nullptr)));
    EXPECT_FALSE(hear(GET_CURRENT_PARTY_OK, "<pr.cr.pt.ok/>"));
    // The record stands directly in the message without its prtv wrapper, so nobody is called.
    // Inside the wrapper the record's own tag does not matter, as the any element below shows.
    EXPECT_FALSE(hear(PARTY_EVENT, "<prt.evt><rme typ=\"a\"/></prt.evt>"));
    const auto [event] = hear(PARTY_EVENT, R"(<prt.evt><prtv><any typ="a"/></prtv></prt.evt>)").value();
    EXPECT_EQ(event->type, "a");

    const auto [name, ranking] =
        hear(GET_PARTY_HIGH_SCORE_LIST_OK, R"(<pr.gths.ok nm="n"><prt><hsc s="9" u="leo"/></prt></pr.gths.ok>)")
            .value();
    EXPECT_EQ(name, "n");
    ASSERT_EQ(ranking.size(), 1u);
    EXPECT_EQ(ranking[0]->score, 9);

    // The optional is kept whole because only the first and fourth values matter here. The first
    // one stays text, "1" and not a number.
    const auto invitation =
        hear(PARTY_INVITATION_RECEIVED, R"(<pr.invtp ptid="1"><usr><usr id="a"/></usr></pr.invtp>)");
    ASSERT_TRUE(invitation);
    EXPECT_EQ(std::get<0>(*invitation), "1");
    EXPECT_EQ(std::get<3>(*invitation)->id, "a");
}

// As with the party replies, the client is a member so that its messages are handled before a test
// calls hear().
class ShowReplies : public WireTest {
protected:
    FashionShowClient show{client};
};

TEST_F(ShowReplies, ReadTheirAttributes) {
    using namespace FashionShowServerEvent;
    EXPECT_THAT(hear(STATUS, "<fs.gm.sts/>"), Optional(FieldsAre("undefined")));
    EXPECT_THAT(hear(STATUS, R"(<fs.gm.sts st="READY_TO_START"/>)"), Optional(FieldsAre("READY_TO_START")));
    // Missing numbers are read as 0, while a missing text would be "undefined".
    EXPECT_THAT(hear(ROUND_TIMER, R"(<fs.ev.rt st="USERS_POSING"/>)"), Optional(FieldsAre("USERS_POSING", 0, 0)));
    EXPECT_THAT(hear(ROUND_TIMER, R"(<fs.ev.rt st="X" cnt="12" tc="30"/>)"), Optional(FieldsAre("X", 12, 30)));
    EXPECT_THAT(hear(POSE_SCORE_OK, R"(<fs.ps.ok pp="40" fss="a" pds="b"/>)"), Optional(FieldsAre(40, "a", "b")));
    EXPECT_THAT(hear(FASHION_SHOW_STATE_UPDATE, R"(<fs.evt.st.up ste="s" tcnt="1" ttl="2"/>)"),
                Optional(FieldsAre("s", 1, 2)));
    EXPECT_THAT(hear(FASHION_SHOW_CHECK_MYLEVEL_OK, R"(<fs.chk.mylvl.ok lvl="4"/>)"), Optional(FieldsAre(4)));
    EXPECT_THAT(hear(POSE_NOW, R"(<fs.nw pc="2"/>)"), Optional(FieldsAre(2)));
    EXPECT_THAT(hear(START_FASHION_SHOW_FAIL, R"(<fs.gt.fa st="Not enough players"/>)"),
                Optional(FieldsAre("Not enough players")));
    EXPECT_THAT(hear(GAME_OVER, R"(<fs.go re="done"/>)"), Optional(FieldsAre("done")));
    // The array holds pointers of one type, so a row can only be a message without values. Each is
    // sent with an attribute and a child that it has no use for, and must still be heard. The tag
    // is printed on failure to tell which row it was.
    for (const auto* row : {&DRESSUP_OUT_OF_TIME, &END, &UPDATED, &SCORE_EARNED, &USER_SCORE_TALLY, &MOVE_CAMERA_MAN,
                            &JUDGE_COMMENT, &START_FASHION_SHOW_OK, &FASHION_SHOW_UPDATE_MYLEVEL_OK}) {
        const std::string tag(row->tag);
        EXPECT_TRUE(hear(*row, "<" + tag + R"( del="5"><fss/></)" + tag + ">")) << tag;
    }
}

TEST_F(ShowReplies, ReadTheShowRecordNotTheFashionSenseRecord) {
    using namespace FashionShowServerEvent;
    // The name fsp serves three times here: as the wrapper, as the show's record and as an
    // attribute of that record. FashionSensePoints is written with the same tag, so the values
    // below prove that the show's fields were read.
    const auto [party] =
        hear(GET_CURRENT_FASHION_SHOW_PARTY_OK,
             R"(<fs.gt.cfs><fsp><fsp id="Studio" hst="mia" sts="WAITING_FOR_MORE_USERS" oc="1" mx="8" fsp="3"/>)"
             "</fsp></fs.gt.cfs>")
            .value();
    EXPECT_EQ(party->name, "Studio");
    EXPECT_EQ(party->hostname, "mia");
    EXPECT_EQ(party->maximum, 8);
    // An fss in place of the fsp wrapper drops the whole message instead of giving a null record.
    EXPECT_FALSE(hear(GET_CURRENT_FASHION_SHOW_PARTY_OK, R"(<fs.gt.cfs><fss/></fs.gt.cfs>)"));
}

TEST_F(ShowReplies, ReadARecordFromWhateverStandsFirstInItsWrapper) {
    using namespace FashionShowServerEvent;
    // The wrapper must be tm, but the record is its first element whatever the tag, so x is read
    // as a theme.
    const auto [theme] =
        hear(THEME_SELECTED_OK, R"(<fs.thm.sl.ok><tm><x id="3" nme="Beach Day"/></tm></fs.thm.sl.ok>)").value();
    EXPECT_EQ(theme->id, 3);
    EXPECT_EQ(theme->name, "Beach Day");
    // The wrapper is there but empty, so the listener is called with a null score.
    EXPECT_THAT(hear(THEME_SCORE, "<fs.th.sc><fss/></fs.th.sc>"), Optional(FieldsAre(nullptr)));

    // Each of these lacks a wrapper that its message needs. The second has tme where tm is
    // expected, and the last has the fss list but no jpts for the judge. Attributes alone, as in
    // the third and fifth, do not save a message.
    const struct {
        const char* xml;
    } dropped[] = {{"<fs.th.sc/>"},
                   {"<fs.thm.sl.ok><tme/></fs.thm.sl.ok>"},
                   {"<fs.evt.usr.up oc=\"1\"/>"},
                   {"<fs.sl.wc.ok/>"},
                   {"<fs.sl.wc.fa st=\"x\"/>"},
                   {"<fs.fs.ls.ok><fss/></fs.fs.ls.ok>"}};
    int heard = 0;
    // The listeners take no values, so the same lambda fits messages of different types. They all
    // raise one counter, and a single dropped text that got through would show in it.
    const auto count = [&](const auto&... rows) { (client->addListener(rows, &owner, [&] { ++heard; }), ...); };
    count(THEME_SCORE, THEME_SELECTED_OK, USER_UPDATE, FASHION_SHOW_SELECT_WINNER_CANDIDATE_OK,
          FASHION_SHOW_SELECT_WINNER_CANDIDATE_FAIL, FINAL_SCORE_LIST_OK);
    for (const auto& [xml] : dropped)
        client->onData(xml);
    EXPECT_EQ(heard, 0);
}

TEST_F(ShowReplies, ReadListsOfTheirOwnTagsOnly) {
    using namespace FashionShowServerEvent;
    // Unlike the single records above, a missing list does not drop this message: the delay and
    // round arrive with an empty list.
    EXPECT_THAT(hear(WINNERS_SELECTED, R"(<fs.wsl del="4" rnd="2"/>)"), Optional(FieldsAre(4, 2, IsEmpty())));
    EXPECT_THAT(hear(WINNERS_SELECTED, R"(<fs.wsl del="4" rnd="2"><fss/></fs.wsl>)"),
                Optional(FieldsAre(4, 2, IsEmpty())));
    // The fts between the two fss records is skipped, since a list takes only its own tag. The
    // outer fss is the wrapper and is not counted.
    const auto [delay, round, winners] =
        hear(WINNERS_SELECTED, R"(<fs.wsl del="4" rnd="1"><fss><fss un="a" ps="0"/><fts/><fss un="b"/></fss></fs.wsl>)")
            .value();
    ASSERT_EQ(winners.size(), 2u);
    EXPECT_EQ(winners[0]->username, "a");
    EXPECT_EQ(winners[1]->username, "b");

    // The judge comes from jpts and the totals from fss. The totals take only fts, so the fss
    // named "skip" is left out and two remain.
    const auto [judge, totals] =
        hear(FINAL_SCORE_LIST_OK, R"(<fs.fs.ls.ok><jpts><jpt ser="5" jpe="2" un="mia" le="false"/></jpts>)"
                                  R"(<fss><fts un="a" ps="0" tsc="90"/><fss un="skip"/><fts un="b" ps="1"/></fss>)"
                                  "</fs.fs.ls.ok>")
            .value();
    EXPECT_EQ(judge->starsEarned, 5);
    EXPECT_EQ(judge->username, "mia");
    ASSERT_EQ(totals.size(), 2u);
    EXPECT_EQ(totals[0]->totalScore, 90);
    EXPECT_EQ(totals[1]->username, "b");
    // An empty jpts gives a null judge without losing the list, and an fts without attributes
    // still counts as a record.
    EXPECT_THAT(hear(FINAL_SCORE_LIST_OK, "<fs.fs.ls.ok><jpts/><fss><fts/></fss></fs.fs.ls.ok>"),
                Optional(FieldsAre(nullptr, testing::SizeIs(1))));

    // The ast between the themes is passed over, so the second theme is at index 1.
    const auto [themes] =
        hear(SELECT_THEME, R"(<fs.evt.thm.sl><thm><tme id="1"/><ast/><tme id="2" thc="2"/></thm></fs.evt.thm.sl>)")
            .value();
    ASSERT_EQ(themes.size(), 2u);
    EXPECT_EQ(themes[1]->themeCount, 2);

    // The same kind of user list stands in ml here and in usr in the next message.
    EXPECT_THAT(hear(MODEL_BASED_THEME, R"(<fs.mbt><ml><usr id="a"/><usr id="b"/></ml></fs.mbt>)"),
                Optional(FieldsAre(testing::SizeIs(2))));
    EXPECT_THAT(hear(TELEPORT_USER_LIST, R"(<fs.tl.ul><usr><usr id="a"/></usr></fs.tl.ul>)"),
                Optional(FieldsAre(testing::SizeIs(1))));
    // The outer usr is the wrapper and the inner one the user; both must be there to get this far.
    const auto [present, most, who] =
        hear(USER_UPDATE, R"(<fs.evt.usr.up oc="3" mx="8"><usr><usr id="zoe"/></usr></fs.evt.usr.up>)").value();
    EXPECT_EQ(present, 3);
    EXPECT_EQ(who->id, "zoe");
    const auto [unused, board] =
        hear(USER_SCORE_LIST, R"(<fs.ucl uu="x"><fss><fss un="a" tsc="12"/></fss></fs.ucl>)").value();
    // at() throws on an empty list, so no size check is needed before it.
    EXPECT_EQ(board.at(0)->totalScore, 12);
}

TEST_F(ShowReplies, AreIgnoredOnceTheHandlersAreTakenOutAndHeardAgainWithANewClient) {
    using namespace FashionShowServerEvent;
    int heard = 0;
    // The listener is added through a client whose handlers are then removed, which silences the
    // message but does not remove the listener. A second client on the same connection brings the
    // handlers back, and the old listener hears exactly one message.
    show.addListener(STATUS, &owner, [&](const std::string&) { ++heard; });
    show.deInitHandlerMap();
    client->onData(R"(<fs.gm.sts st="A"/>)");
    EXPECT_EQ(heard, 0);
    FashionShowClient again(client);
    client->onData(R"(<fs.gm.sts st="A"/>)");
    EXPECT_EQ(heard, 1);
}

class ShowRequests : public WireTest {
protected:
    // The socket is open before the first request. Whatever connecting wrote would stand first in
    // payloads(), so the exact list below also shows that it writes nothing.
    ShowRequests() { connectToPeer(); }
};

TEST_F(ShowRequests, WriteTheirAttributesInOrder) {
    // Both clients write to one connection, and nothing is read until the end. The expected list
    // follows the order of the calls, so a new request belongs at the same position in both.
    PartyClient party(client);
    party.requestJoinPartyPanel();
    party.requestLeavePartyPanel();
    party.requestJoinPartyPanelByType("fashion-show-studio-party");
    party.requestLeavePartyPanelByType("t");
    party.requestPartyList("fashion-show-studio-party");
    party.requestCreatePartyWithData("a", "b", "c");
    party.requestGetUserOpenPartyCount("a");
    party.requestRequestInviteUserListToParty("a");
    party.requestGetPartyHighScoreList("a");
    party.requestCreateParty("fashion-show-studio-party", "#");
    party.requestGetCurrentUserCount();
    // A negative id is written as it is, in1="-1".
    party.requestGetCurrentParty(-1);
    party.requestJoinParty(2);
    party.requestLeaveCurrentParty();
    // Markup characters in a value must be escaped: "Room & <1>" goes out as "Room &amp;
    // &lt;1&gt;". The room name further down does the same for quotes.
    party.requestLeaveParty("Room & <1>");
    party.requestJoinPartyRoom(7);
    party.requestJoinPartyComplete("r");
    party.requestPartyEvent("r");

    FashionShowClient show(client);
    show.requestFashionShowPoseMade(40);
    show.requestFashionShowGiveStylePoint("leo");
    show.requestFashionShowEvent();
    show.requestFashionShowGetWinnerCandidateList();
    show.requestFashionShowSelectWinnerCandidate("zoe");
    show.requestGetCurrentFashionShowParty("Raz Uruvo Vodider Iviv \"1\"");
    show.requestThemeSelection("Beach");
    show.requestThemeSelectionById(12);
    show.requestStartFashionShow();
    show.requestFashionShowCheckMyLevel();
    show.requestFashionShowUpdateMyLevel("JOIN");

    // The comparison is exact to the byte: a blank stands before the closing bracket, even without
    // attributes, and an empty element still gets its own end tag.
    EXPECT_THAT(
        payloads(),
        ElementsAre("<pr.jn.pp ></pr.jn.pp>", "<pr.lv.pp ></pr.lv.pp>",
                    R"(<pr.jn.pp.ty as1="fashion-show-studio-party" ></pr.jn.pp.ty>)",
                    R"(<pr.lv.pp.ty as1="t" ></pr.lv.pp.ty>)", R"(<pr.ls as1="fashion-show-studio-party" ></pr.ls>)",
                    R"(<pr.crwd ne1="a" as1="b" ad1="c" ></pr.crwd>)", R"(<pr.gopcl ad1="a" ></pr.gopcl>)",
                    R"(<pr.inv ne1="a" ></pr.inv>)", R"(<pr.gths ne1="a" ></pr.gths>)",
                    R"(<pr.cr ne1="fashion-show-studio-party" as1="#" ></pr.cr>)", "<pr.cr.gcnt ></pr.cr.gcnt>",
                    R"(<pr.cr.pt in1="-1" ></pr.cr.pt>)", R"(<pr.jn in1="2" ></pr.jn>)", "<pr.cr.lv ></pr.cr.lv>",
                    R"(<pr.lv rn="Room &amp; &lt;1&gt;" ></pr.lv>)", R"(<pr.jn.rm in1="7" ></pr.jn.rm>)",
                    R"(<pr.jn.cmp rn="r" ></pr.jn.cmp>)", R"(<pr.evt rn="r" ></pr.evt>)",
                    R"(<fs.gv.ps in1="40" ></fs.gv.ps>)", R"(<fs.gv.sp ne1="leo" ></fs.gv.sp>)", "<fs.evt ></fs.evt>",
                    "<fs.gt.wn.cl ></fs.gt.wn.cl>", R"(<fs.sl.wc ne1="zoe" ></fs.sl.wc>)",
                    R"(<fs.gt.prt rn="Raz Uruvo Vodider Iviv &quot;1&quot;" ></fs.gt.prt>)",
                    R"(<fs.thm.sl ne1="Beach" ></fs.thm.sl>)", R"(<fs.thm.sl.id in1="12" ></fs.thm.sl.id>)",
                    "<fs.st ></fs.st>", "<fs.chk.mylvl ></fs.chk.mylvl>",
                    R"(<fs.upt.mylvl ne1="JOIN" ></fs.upt.mylvl>)"));
}

} // namespace
} // namespace vesko
