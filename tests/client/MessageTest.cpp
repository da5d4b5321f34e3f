#include "client/WireTest.h"

#include "client/avatar/RasterAvatarClient.h"
#include "client/entity/Catalog.h"
#include "client/entity/HighScore.h"
#include "client/entity/MultiplayerGameScore.h"
#include "client/entity/MultiplayerGameSession.h"
#include "client/entity/Quest.h"
#include "client/entity/Room.h"
#include "client/entity/SiteReferrer.h"
#include "client/entity/SplashPlayer.h"
#include "client/entity/User.h"
#include "client/register/InvitationReward.h"
#include "client/register/InviteItem.h"
#include "client/register/RegisterClient.h"
#include "client/register/RegisterInviteClient.h"
#include "client/shop/ShopClient.h"
#include "client/shop/ShopEntityConverter.h"
#include "client/user/UserModuleClient.h"

namespace vesko {
namespace {

using namespace ClientEvent;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Optional;

using Replies = WireTest;

TEST_F(Replies, ReadTextsAndIntegers) {
    EXPECT_THAT(hear(ROOM_USER_MOVED, R"(<rm.us.mv y="-3.9" x="12.7" rn="" un="a&amp;b &quot;é&quot;"/>)"),
                Optional(FieldsAre("a&b \"é\"", "", 12, -3)));
    EXPECT_THAT(hear(ROOM_USER_MOVED, R"(<rm.us.mv rn="null" x="6414420150"/>)"),
                Optional(FieldsAre("undefined", "null", 2119452854, 0)));
}

TEST_F(Replies, ReadFlagsAndBodies) {
    EXPECT_THAT(hear(DISPLAY_POPUP, R"(<dis.pop md="true" ok="TRUE"><![CDATA[<b> & ]]>more</dis.pop>)"),
                Optional(FieldsAre(true, false, "<b> & ")));
    EXPECT_THAT(hear(DISPLAY_POPUP, R"(<dis.pop ok="1"><b>not this</b> </dis.pop>)"),
                Optional(FieldsAre(false, false, " ")));
    EXPECT_THAT(hear(DISPLAY_POPUP, "<dis.pop><b/></dis.pop>"), Optional(FieldsAre(false, false, std::nullopt)));
}

TEST_F(Replies, FindRecordsAndListsInTheirWrappers) {
    const auto [x, y, room, users] = hear(ROOM_JOIN_OK, R"(<rm.jn.ok x="5" y="6"><rm><any id="Uptown"/></rm>)"
                                                        R"(<ul><usr id="a"/> <bu/><usr id="b"/></ul></rm.jn.ok>)")
                                         .value();
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 6);
    EXPECT_EQ(room->name, "Uptown");
    ASSERT_EQ(users.size(), 2u);
    EXPECT_EQ(users[0]->id, "a");
    EXPECT_EQ(users[1]->id, "b");
}

TEST_F(Replies, TellAMissingWrapperFromAnEmptyOne) {
    EXPECT_FALSE(hear(ROOM_JOIN_OK, "<rm.jn.ok><ul/></rm.jn.ok>"));
    EXPECT_THAT(hear(ROOM_JOIN_OK, R"(<rm.jn.ok><rm id="not a wrapper"/></rm.jn.ok>)"),
                Optional(FieldsAre(0, 0, nullptr, IsEmpty())));
}

TEST_F(Replies, AreDroppedWholeForARecordThatCannotBeRead) {
    EXPECT_TRUE(hear(SERVER_BUDDY_INFO_LIST, "<ser.bui.ls><sbi><sbi><bnl>a</bnl></sbi></sbi></ser.bui.ls>"));
    EXPECT_FALSE(hear(SERVER_BUDDY_INFO_LIST, "<ser.bui.ls><sbi><sbi/><sbi><bnl/></sbi></sbi></ser.bui.ls>"));
}

TEST_F(Replies, GiveEveryListenerTheSameList) {
    client->addListener(USER_INVENTORY, &owner, [](RecordList<UserAsset>& items) { items.push_back(nullptr); });
    EXPECT_THAT(hear(USER_INVENTORY, "<us.gt.in><ua><ust/></ua></us.gt.in>"), Optional(FieldsAre(testing::SizeIs(2))));
}

TEST_F(Replies, RepeatAnArgumentInTwoMessages) {
    EXPECT_THAT(hear(VERSION_CHECK_OK, R"(<ver.ck.ok h1="a" h2="b" h3="c" h4="d"/>)"),
                Optional(FieldsAre("a", "b", "b", "c", "d")));
    EXPECT_THAT(hear(CHAT_LOG, R"(<ch.log ui="u" sv="s" rm="r" bl="b" fs="2.9">line</ch.log>)"),
                Optional(FieldsAre("u", "u", "s", "r", "b", 2, "line")));
}

TEST_F(Replies, FindQuestDataInTwoWays) {
    const TextBag expected{{"gems", "2"}, {"key", ""}};

    const auto [quest, data] =
        hear(GET_USER_QUEST_OK, R"(<qs.us.gt.ok><qst><qst name="q"><map><own>1</own></map></qst></qst>)"
                                "<map><gems>1</gems><key/><gems>2</gems></map></qs.us.gt.ok>")
            .value();
    EXPECT_EQ(quest->dataMap->get("own"), "1");
    EXPECT_EQ(data, expected);
    EXPECT_THAT(hear(GET_USER_QUEST_OK, "<qs.us.gt.ok><qst/></qs.us.gt.ok>"), Optional(FieldsAre(nullptr, IsEmpty())));

    EXPECT_THAT(hear(GET_USER_QUEST_DATA_OK, "<qs.gt.dt.ok><ad><any><gems>2</gems><key/></any></ad></qs.gt.dt.ok>"),
                Optional(FieldsAre(expected)));
    EXPECT_THAT(hear(GET_USER_QUEST_DATA_OK, "<qs.gt.dt.ok><ad/></qs.gt.dt.ok>"), Optional(FieldsAre(IsEmpty())));
    EXPECT_FALSE(hear(GET_USER_QUEST_DATA_OK, "<qs.gt.dt.ok><map/></qs.gt.dt.ok>"));
}

TEST_F(Replies, DecideWhichKindASharedTagNames) {
    const auto [game, scores] = hear(MULTIPLAYER_GAME_END, R"(<mu.gm.en><mpgs><mgs uid="a" srs="9"/></mpgs>)"
                                                           R"(<gs><mgs id="g" mxp="4"/></gs></mu.gm.en>)")
                                    .value();
    EXPECT_EQ(game->maxPlayers, 4);
    EXPECT_EQ(scores.at(0)->score, 9);

    const auto [ranking] =
        hear(GET_HIGH_SCORE_LIST_OK, R"(<gm.hs.ls.ok><hs><hsc s="1" sc="2"/></hs></gm.hs.ls.ok>)").value();
    const auto [players] =
        hear(SPLASH_GAME_INIT, R"(<gm.mp.sl.in><spl><hsc s="1" sc="2"/></spl></gm.mp.sl.in>)").value();
    EXPECT_EQ(ranking.at(0)->score, 1);
    EXPECT_EQ(players.at(0)->score, 2);

    ShopClient shop(client);
    const auto [plain] = hear(ShopServerEvent::GET_USER_ASSET_IN_CATALOG_OK,
                              R"(<ct.gt.ua.ok><uaci><uaci astid="7" qt="2"/></uaci></ct.gt.ua.ok>)")
                             .value();
    const auto [fuller] = hear(ShopServerEvent::GET_USER_ASSET_PLULS_IN_CATALOG_OK,
                               R"(<ct.gt.uap.ok><uapci><cap/><uaci uaid="3" astid="7"/></uapci></ct.gt.uap.ok>)")
                              .value();
    EXPECT_EQ(plain.at(0)->quantity, 2);
    EXPECT_EQ(fuller.at(0)->userAssetId, 3);
}

TEST_F(Replies, TakeTheStarBalanceFromEitherAttribute) {
    using namespace UserModuleServerEvent;
    UserModuleClient balances(client);
    EXPECT_THAT(hear(USER_GET_STAR_BALANCE, R"(<usr.gsb.ok sb="0" scb="35"/>)"), Optional(FieldsAre(0)));
    EXPECT_THAT(hear(USER_GET_STAR_BALANCE, R"(<usr.gsb.ok scb="35"/>)"), Optional(FieldsAre(35)));
    EXPECT_THAT(hear(USER_GET_ALL_FUND_BALANCE, R"(<usr.gfb.ok scb="35" sb="1200"/>)"), Optional(FieldsAre(1200, 35)));
}

TEST_F(Replies, ReadInvitationsOnlyOnceTheirClientIsThere) {
    using namespace RegisterInviteServerEvent;
    constexpr std::string_view LIST = R"(<register.invite.find.list.ok rc="2"><iitml><iitm idx="4.9" ds="a"/><irw/>)"
                                      R"(<iitm ds="b"/></iitml></register.invite.find.list.ok>)";
    EXPECT_FALSE(hear(REGISTER_INVITE_FIND_LIST_OK, LIST));

    RegisterInviteClient invitations(client);
    const auto [count, items] = hear(REGISTER_INVITE_FIND_LIST_OK, LIST).value();
    EXPECT_EQ(count, "2");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_THAT(std::tie(items[0]->itemIndex, items[0]->descriptionStr, items[1]->itemIndex, items[1]->descriptionStr),
                FieldsAre(4, "a", 0, "b"));

    const auto [rewards] = hear(REGISTER_INVITE_REWARD_OK,
                                R"(<register.invite.rw.ok><irwl><irw nm="hat"/></irwl></register.invite.rw.ok>)")
                               .value();
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_THAT(std::tie(rewards[0]->name, rewards[0]->quantity, rewards[0]->pathUrl),
                FieldsAre("hat", 0, "undefined"));
    EXPECT_THAT(hear(REGISTER_INVITE_REWARD_OK, "<register.invite.rw.ok><irw/></register.invite.rw.ok>"),
                Optional(FieldsAre(IsEmpty())));
    EXPECT_THAT(hear(REGISTER_INVITE_CHECK_USER_FAIL, R"(<register.invite.chk.usr.fail tuid="leo"/>)"),
                Optional(FieldsAre("leo", "undefined")));
}

class Requests : public WireTest {
protected:
    Requests() { connectToPeer(); }
};

TEST_F(Requests, WriteAttributesInOrderAndEscaped) {
    client->requestJoinRoom(R"(<Tom's> & "Co")", "false");
    client->requestBuyRareAsset(5, 0, -1);
    ShopClient(client).requestBuyBulkAssetWithGreenStar("LIST", "hat", 1);

    EXPECT_THAT(payloads(), ElementsAre(R"(<rm.jn rn="&lt;Tom&apos;s&gt; &amp; &quot;Co&quot;" as1="false" ></rm.jn>)",
                                        R"(<ast.rby in1="5" in2="0" in3="-1" ></ast.rby>)",
                                        R"(<ast.bulk.sc.by ne1="LIST" ne2="hat" in1="1" ></ast.bulk.sc.by>)"));
}

TEST_F(Requests, KeepFreeTextInsideItsSection) {
    client->requestRoomChat("");
    client->requestSendMessage("leo", 2, "a < b & c");
    client->requestReportBug("x]]>]]]><y/>");

    EXPECT_THAT(payloads(), ElementsAre("<rm.ch ><![CDATA[]]></rm.ch>",
                                        R"(<msg.snd bu="leo" met="2" ><![CDATA[a < b & c]]></msg.snd>)",
                                        "<rp.bug ><![CDATA[x]]]]><![CDATA[>]]]]]><![CDATA[><y/>]]></rp.bug>"));
}

TEST_F(Requests, CarryMapsAndRecords) {
    client->requestSaveUserQuestData("q", {{"a", "1<2"}, {"b", std::nullopt}});
    client->requestRegisterUser("mia", "0123", 1, 2, 99, "M_EN", "m@x.com", "female", "GUARDIAN_CHAT", "##0", "False",
                                Avatar(), SiteReferrer());
    RegisterClient(client).requestRegisterUserSessionKey("u", "p", 1, 2, 3, "l", "e", "g", "c", "a", Catalog(), Map());
    RasterAvatarClient(client).requestSaveAvatarWithPet("1", "2", Catalog());

    EXPECT_THAT(payloads(),
                ElementsAre(R"(<qs.us.sv.dt ne1="q" ><xn1><map><a>1&lt;2</a><b></b></map></xn1></qs.us.sv.dt>)",
                            R"(<reg.us un="mia" pw="0123" dm="1" dd="2" dy="99" la="M_EN" em="m@x.com" gn="female" )"
                            R"(cm="GUARDIAN_CHAT" ad1="##0" ad2="False" >)"
                            R"(<ava id="0" nm="null" x="0" y="0" gn="null" eye="0" st="0" ></ava>)"
                            "<sref ><adn>null</adn><ref>null</ref></sref></reg.us>",
                            R"(<reg.ussk un="u" pw="p" dm="1" dd="2" dy="3" la="l" em="e" gn="g" cm="c" ad1="a" >)"
                            "<ct ></ct><map></map></reg.ussk>",
                            R"(<ava.sv.pt ad1="1" ad2="2" ><ct ></ct></ava.sv.pt>)"));
}

TEST_F(Requests, SendNothingForARecordWithAnAbsentChild) {
    Avatar avatar;
    avatar.userAssetsList.push_back(UserAsset::make());
    avatar.userAssetsList[0]->asset = nullptr;

    client->requestSaveAvatar(avatar);
    client->requestEcho();

    EXPECT_THAT(frames(), ElementsAre(testing::EndsWith(R"(r="0" ><echo ></echo></d>)")));
}

} // namespace
} // namespace vesko
