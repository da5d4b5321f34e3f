/*
 * Sends every request once over a single connection and compares the XML text that went out with a
 * table of expected payloads. An entry in the table pairs a call with its exact payload, and the
 * test walks the table twice: first to make the calls, then to match what was sent by position.
 * The n-th payload must therefore come from the n-th entry, so an entry has to send exactly one
 * payload. The fixture connects before the test body runs, and the feature clients share that
 * connection, which puts their requests into one sequence.
 */
#include "client/WireTest.h"

#include "client/avatar/RasterAvatarClient.h"
#include "client/entity/Avatar.h"
#include "client/entity/Map.h"
#include "client/entity/SiteReferrer.h"
#include "client/fashionshow/FashionShowClient.h"
#include "client/party/PartyClient.h"
#include "client/register/RegisterClient.h"
#include "client/register/RegisterInviteClient.h"
#include "client/shop/ShopClient.h"
#include "client/user/UserModuleClient.h"

namespace vesko {
namespace {

/// The connection and every feature client on it.
struct Clients {
    // Must stay the first member. Members are initialised in the order they are declared, and the
    // defaults below read this one, so a feature client declared above it would be built from a
    // pointer that does not exist yet. Being first also makes it the member that Clients{client}
    // fills, while the others fall back on their defaults.
    std::shared_ptr<LorvaneClient> client;
    // Several shop requests write the same payload as a request of the connection itself:
    // requestBuyAsset(1) gives ast.by with ai="1" from either one. Both entries are needed, since
    // they run different methods. Attribute names cannot be worked out from the argument types
    // alone: requestBuyAssetByName("A") writes its text as ne1, but requestBuyGameItem("A", 2)
    // writes its first text as ne2, next to in1="2".
    ShopClient shop{client};
    // Party requests name a party in two ways, and the table fixes which one applies. Joining
    // takes an integer, so requestJoinParty(1) writes in1="1", while leaving takes a text, so
    // requestLeaveParty("A") writes rn="A". The requests for a panel come with and without a type,
    // and the typed ones have a tag of their own, ending in .ty, rather than an optional attribute
    // on the plain tag.
    PartyClient party{client};
    // A theme can be chosen by text or by integer, and the two differ in tag as well as attribute:
    // requestThemeSelection("A") writes fs.thm.sl with ne1="A", and requestThemeSelectionById(1)
    // writes fs.thm.sl.id with in1="1". An integer passed to the wrong one of the two would show
    // up in both places.
    FashionShowClient fashionShow{client};
    // Shares two requests with the connection, requestRegisterStart and
    // requestRegisterCheckUsername, and must write them identically. Their entries stand in the
    // opposite order here, which does no harm, because a payload is matched with the entry at its
    // own position and not looked up by tag.
    RegisterClient registration{client};
    // These tags are spelled out with the prefix register.invite, unlike the short reg tags of the
    // registration requests. Those that take a text put it in ne1; the reward request takes
    // nothing and is written as an empty element.
    RegisterInviteClient invitations{client};
    // requestSaveAvatarWithPet shows how the parts of a payload are split: its two texts become
    // the attributes ad1 and ad2, and the map becomes a nested element between the opening and
    // closing tag. The other two requests here have neither attributes nor content.
    RasterAvatarClient avatars{client};
    // The requests here take no arguments, so the tag is all that tells them apart. The tags are
    // close to one another, usr.gfb, usr.gsb and usr.gscb, and a mix-up between two methods is
    // caught only because the whole text is compared at each position.
    UserModuleClient balances{client};
};

// One row of the table: a call to make and the text it must put on the wire. The two belong
// together by position in the row, and the row in turn belongs to the payload with the same index
// among those sent. Rows can be added or moved freely as long as each keeps its own pair and sends
// exactly one payload.
struct Sent {
    // A plain function pointer, which a lambda converts to only if it captures nothing. An entry
    // can thus reach nothing but the Clients it is handed, and the table can be a constant that
    // exists before there is any connection. An entry that needs a prepared value has to build it
    // inside its own body, as those passing Map() or Avatar() do.
    void (*request)(Clients&);
    // Does not own its text. The entries point it at string literals, which live as long as the
    // program; a std::string built inside an entry would be gone before the test reads it.
    // Neighbouring literals are joined into one by the compiler, so a payload split over several
    // source lines has no line break in it. The comparison is exact, down to the space before the
    // closing bracket that an element without attributes has too, as in <reg.st ></reg.st>.
    std::string_view payload;
};

// Every request, each with texts named by their place and integers that are their place, against its payload as the
// protocol has it. Records are written empty.
const Sent REQUESTS[] = {
    // The connection
    {[](Clients& c) { c.client->requestRegisterStart(); }, R"(<reg.st ></reg.st>)"},
    {[](Clients& c) { c.client->requestRegisterCheckUsername("A", "B"); }, R"(<reg.ck un="A" em="B" ></reg.ck>)"},
    {[](Clients& c) { c.client->requestRegisterCheckInviteeUsername("A"); }, R"(<reg.ck.in un="A" ></reg.ck.in>)"},
    {[](Clients& c) {
         // Letters and integers count the same places. The integers take places 3, 4 and 5 and
         // come out as dm, dd and dy, so the texts go on with F, the sixth letter, and not with C.
         // K is place 11 and lands in ad2. An argument that slips by one place therefore shows in
         // the payload as a wrong letter. The two records follow the attributes as nested
         // elements; when default-built, their unset texts are written as the word null and their
         // numbers as 0.
         c.client->requestRegisterUser("A", "B", 3, 4, 5, "F", "G", "H", "I", "J", "K", Avatar(), SiteReferrer());
     },
     R"(<reg.us un="A" pw="B" dm="3" dd="4" dy="5" la="F" em="G" gn="H" cm="I" ad1="J" ad2="K" >)"
     R"(<ava id="0" nm="null" x="0" y="0" gn="null" eye="0" st="0" ></ava>)"
     "<sref ><adn>null</adn><ref>null</ref></sref></reg.us>"},
    {[](Clients& c) { c.client->requestGetActivationCode(); }, R"(<ac.gt ></ac.gt>)"},
    {[](Clients& c) { c.client->requestActivationSendCode("A", "B"); }, R"(<ac.sn.co un="A" em="B" ></ac.sn.co>)"},
    {[](Clients& c) { c.client->requestSendActivationCodeStart(); }, R"(<sn.ac.cd.st ></sn.ac.cd.st>)"},
    {[](Clients& c) { c.client->requestSendActivationStart(); }, R"(<sn.ac.st ></sn.ac.st>)"},
    {[](Clients& c) { c.client->requestActivationUserCheck("A"); }, R"(<ac.us.ck acc="A" ></ac.us.ck>)"},
    {[](Clients& c) { c.client->requestActivateUser("A", "B"); }, R"(<ac.us acc="A" cm="B" ></ac.us>)"},
    {[](Clients& c) { c.client->requestSendPasswordReset("A", "B"); }, R"(<ac.sn.pw un="A" em="B" ></ac.sn.pw>)"},
    {[](Clients& c) { c.client->requestResetPassword("A", "B"); }, R"(<us.pw.re acc="A" pw="B" ></us.pw.re>)"},
    {[](Clients& c) { c.client->requestChangePassword("A", "B"); }, R"(<us.pw.ch pw="A" nwp="B" ></us.pw.ch>)"},
    {[](Clients& c) { c.client->requestSaveUserPreference("A", "B"); }, R"(<usr.prf.sv an="A" at="B" ></usr.prf.sv>)"},
    {[](Clients& c) { c.client->requestGetUserPreference("A", "B"); }, R"(<usr.prf.gt an="A" at="B" ></usr.prf.gt>)"},
    {[](Clients& c) { c.client->requestGetInviteFriendAsset(); }, R"(<inv.gt.ast ></inv.gt.ast>)"},
    {[](Clients& c) { c.client->requestInviteFriendCheck(); }, R"(<inv.fr.ch ></inv.fr.ch>)"},
    {[](Clients& c) { c.client->requestInviteFriends("A", "B"); }, R"(<inv.fr ad1="A" ad2="B" ></inv.fr>)"},
    {[](Clients& c) { c.client->requestInviteFriendStatus(); }, R"(<inv.fr.su ></inv.fr.su>)"},
    {[](Clients& c) { c.client->requestListBuddy(); }, R"(<bu.ls ></bu.ls>)"},
    {[](Clients& c) { c.client->requestRequestBuddy("A"); }, R"(<bu.rq un="A" ></bu.rq>)"},
    {[](Clients& c) { c.client->requestAcceptBuddy("A"); }, R"(<bu.ac un="A" ></bu.ac>)"},
    {[](Clients& c) { c.client->requestDenyBuddy("A"); }, R"(<bu.dn un="A" ></bu.dn>)"},
    {[](Clients& c) { c.client->requestRemoveBuddy("A"); }, R"(<bu.rm un="A" ></bu.rm>)"},
    {[](Clients& c) { c.client->requestIgnoreList(); }, R"(<ig.ls ></ig.ls>)"},
    {[](Clients& c) { c.client->requestAddIgnoreUser("A"); }, R"(<ig.usr un="A" ></ig.usr>)"},
    {[](Clients& c) { c.client->requestRemoveIgnoreUser("A"); }, R"(<ig.rm un="A" ></ig.rm>)"},
    {[](Clients& c) { c.client->requestInviteBuddy("A"); }, R"(<rm.iv bu="A" ></rm.iv>)"},
    {[](Clients& c) { c.client->requestUserIdDetails("A"); }, R"(<gt.us.id ne1="A" ></gt.us.id>)"},
    {[](Clients& c) { c.client->requestRoomChat("A"); }, R"(<rm.ch ><![CDATA[A]]></rm.ch>)"},
    {[](Clients& c) { c.client->requestChangeChatMode("A"); }, R"(<ch.md.chg ne1="A" ></ch.md.chg>)"},
    {[](Clients& c) { c.client->requestSendChangeChatModeEmail(); }, R"(<us.ch.ch ></us.ch.ch>)"},
    {[](Clients& c) { c.client->requestSafeChatList(); }, R"(<sf.ch.ls ></sf.ch.ls>)"},
    {[](Clients& c) { c.client->requestBuddyChat("A", "B"); }, R"(<bu.ch un="A" ><![CDATA[B]]></bu.ch>)"},
    {[](Clients& c) { c.client->requestIMStartChat("A", "B", "C"); },
     R"(<im.ch.st irn="A" irt="B" iul="C" ></im.ch.st>)"},
    {[](Clients& c) { c.client->requestIMJoinRoom("A"); }, R"(<im.ch.jn iri="A" ></im.ch.jn>)"},
    {[](Clients& c) { c.client->requestIMInviteBuddy("A", "B"); }, R"(<im.ch.in iri="A" ul="B" ></im.ch.in>)"},
    {[](Clients& c) { c.client->requestIMLeaveRoom("A"); }, R"(<im.ch.lv iri="A" ></im.ch.lv>)"},
    {[](Clients& c) { c.client->requestIMChat("A", "B", "C", "D", "E", "F"); },
     R"(<im.ch iri="A" fc="B" fs="C" iet="D" ff="E" ><![CDATA[F]]></im.ch>)"},
    {[](Clients& c) { c.client->requestIMChat1("A", "B", "C", "D", "E", "F"); },
     R"(<im.ch1 bu="A" fc="B" fs="C" iet="D" ff="E" ><![CDATA[F]]></im.ch1>)"},
    {[](Clients& c) { c.client->requestGetMessageList(); }, R"(<msg.gt.ls ></msg.gt.ls>)"},
    {[](Clients& c) { c.client->requestNewMessageCount(); }, R"(<msg.nw.ct ></msg.nw.ct>)"},
    {[](Clients& c) { c.client->requestMessageRead("A"); }, R"(<msg.rd mid="A" ></msg.rd>)"},
    {[](Clients& c) { c.client->requestDeleteMessage("A"); }, R"(<msg.rm mid="A" ></msg.rm>)"},
    {[](Clients& c) { c.client->requestDeleteAllMessage(); }, R"(<msg.rm.al ></msg.rm.al>)"},
    {[](Clients& c) { c.client->requestSendMessage("A", 2, "C"); },
     R"(<msg.snd bu="A" met="2" ><![CDATA[C]]></msg.snd>)"},
    {[](Clients& c) { c.client->requestSendMessageToAdmin("A"); }, R"(<msg.ctus ><![CDATA[A]]></msg.ctus>)"},
    {[](Clients& c) { c.client->requestGetSystemMessage(); }, R"(<sysmsg.gt ></sysmsg.gt>)"},
    {[](Clients& c) { c.client->requestSaveSystemMessage("A"); }, R"(<sysmsg.sv ><![CDATA[A]]></sysmsg.sv>)"},
    {[](Clients& c) { c.client->requestStartGame("A"); }, R"(<gm.st gm="A" ></gm.st>)"},
    {[](Clients& c) { c.client->requestUpdateGame(1, 2, "C"); }, R"(<gm.up gl="1" gs="2" gi="C" ></gm.up>)"},
    {[](Clients& c) { c.client->requestEndGame(1, 2, "C"); }, R"(<gm.eg gl="1" gs="2" gi="C" ></gm.eg>)"},
    {[](Clients& c) { c.client->requestGetHighScoreList("A"); }, R"(<gm.hs.ls gm="A" ></gm.hs.ls>)"},
    {[](Clients& c) { c.client->requestMultiplayerCreateGame("A", "B"); }, R"(<mu.gm.cr gm="A" gi="B" ></mu.gm.cr>)"},
    {[](Clients& c) { c.client->requestMultiplayerJoinGameRoom("A"); }, R"(<mu.gr.jn gm="A" ></mu.gr.jn>)"},
    {[](Clients& c) { c.client->requestMultiplayerLeaveGameRoom("A"); }, R"(<mu.gr.lv gm="A" ></mu.gr.lv>)"},
    {[](Clients& c) { c.client->requestMultiplayerJoinGame("A", "B"); }, R"(<mu.gm.jn gm="A" gi="B" ></mu.gm.jn>)"},
    {[](Clients& c) { c.client->requestMultiplayerJoinTeamGame("A", "B", 3); },
     R"(<mu.gm.jn.tm gm="A" gi="B" in1="3" ></mu.gm.jn.tm>)"},
    {[](Clients& c) { c.client->requestMultiplayerStartGame(); }, R"(<mu.gm.st ></mu.gm.st>)"},
    {[](Clients& c) { c.client->requestMultiplayerLeaveGame(); }, R"(<mu.gm.lv ></mu.gm.lv>)"},
    {[](Clients& c) { c.client->requestMultiplayerGameCleanUp(); }, R"(<mu.gm.cln ></mu.gm.cln>)"},
    {[](Clients& c) { c.client->requestMultiplayerUpdateGame("A", "B"); }, R"(<mu.gm.up gi="A" ne1="B" ></mu.gm.up>)"},
    {[](Clients& c) { c.client->requestMultiplayerEndGame("A"); }, R"(<mu.gm.eg ad1="A" ></mu.gm.eg>)"},
    {[](Clients& c) { c.client->requestSplashGame(Map()); }, R"(<gm.mp.sl ><map></map></gm.mp.sl>)"},
    {[](Clients& c) { c.client->requestStartQuest("A"); }, R"(<qs.st ne1="A" ></qs.st>)"},
    {[](Clients& c) { c.client->requestEndQuest("A"); }, R"(<qs.en ne1="A" ></qs.en>)"},
    {[](Clients& c) { c.client->requestRemoveQuest("A"); }, R"(<qs.rm ne1="A" ></qs.rm>)"},
    {[](Clients& c) { c.client->requestGetQuest(); }, R"(<qs.gt ></qs.gt>)"},
    {[](Clients& c) { c.client->requestGetQuestList(); }, R"(<qs.gt.ls ></qs.gt.ls>)"},
    {[](Clients& c) { c.client->requestGetUserQuest(); }, R"(<qs.us.gt ></qs.us.gt>)"},
    {[](Clients& c) { c.client->requestGetUserQuestData("A"); }, R"(<qs.gt.dt ne1="A" ></qs.gt.dt>)"},
    {[](Clients& c) {
         // The one entry whose map is not empty, so it is the one that shows how a pair is
         // written: the key becomes the element name and the value its text, giving <k>v</k>
         // inside <map>. The map is wrapped in xn1 here, whereas the entries that pass Map() have
         // <map></map> directly under the request's tag. With a single pair, the expected text
         // does not depend on the order in which a map writes its pairs.
         c.client->requestSaveUserQuestData("A", {{"k", "v"}});
     },
     R"(<qs.us.sv.dt ne1="A" ><xn1><map><k>v</k></map></xn1></qs.us.sv.dt>)"},
    {[](Clients& c) { c.client->requestRarAveziVur(); }, R"(<tp.mdl.ev ></tp.mdl.ev>)"},
    {[](Clients& c) { c.client->requestRunMovie(); }, R"(<mv.rn ></mv.rn>)"},
    {[](Clients& c) { c.client->requestGetUserInventory("A"); }, R"(<us.gt.in ne1="A" ></us.gt.in>)"},
    {[](Clients& c) { c.client->requestGetUserAssetList("A"); }, R"(<usr.ast.ls ne1="A" ></usr.ast.ls>)"},
    {[](Clients& c) { c.client->requestGetUserCatalogList("A"); }, R"(<gt.usr.ct ne1="A" ></gt.usr.ct>)"},
    {[](Clients& c) { c.client->requestGetUserAssetCatalog(); }, R"(<us.ct.gt ></us.ct.gt>)"},
    {[](Clients& c) { c.client->requestGetCatalog("A"); }, R"(<ct.gt cn="A" ></ct.gt>)"},
    {[](Clients& c) { c.client->requestSaveCatalog("A", "B"); }, R"(<ct.sv an="A" at="B" ></ct.sv>)"},
    {[](Clients& c) { c.client->requestBuyAsset(1); }, R"(<ast.by ai="1" ></ast.by>)"},
    {[](Clients& c) { c.client->requestBuyFurniture(1); }, R"(<fur.by ai="1" ></fur.by>)"},
    {[](Clients& c) { c.client->requestBuyCreature(1); }, R"(<cre.by ai="1" ></cre.by>)"},
    {[](Clients& c) { c.client->requestUpgradeRoom(1); }, R"(<ast.by.ur ai="1" ></ast.by.ur>)"},
    {[](Clients& c) { c.client->requestBuyRareAsset(1, 2, 3); }, R"(<ast.rby in1="1" in2="2" in3="3" ></ast.rby>)"},
    {[](Clients& c) { c.client->requestGetAsset("A"); }, R"(<ast.gt ne1="A" ></ast.gt>)"},
    {[](Clients& c) { c.client->requestRemoveAsset(1, "B"); }, R"(<ast.rm ui="1" sc="B" ></ast.rm>)"},
    {[](Clients& c) { c.client->requestMoveAsset(1, "B", "C"); }, R"(<ast.mv ui="1" sc="B" tc="C" ></ast.mv>)"},
    {[](Clients& c) { c.client->requestMoveUserAsset(1, "B"); }, R"(<ast.mvua ui="1" tc="B" ></ast.mvua>)"},
    {[](Clients& c) { c.client->requestMarkUserAssetInventoryCode(1, 2); },
     R"(<ast.muaic ui="1" in1="2" ></ast.muaic>)"},
    {[](Clients& c) { c.client->requestCheckCreature(); }, R"(<cre.ck ></cre.ck>)"},
    {[](Clients& c) { c.client->requestGetNewStickerCount(); }, R"(<gt.nsc ></gt.nsc>)"},
    {[](Clients& c) { c.client->requestCheckFreeStickerStatus("A"); }, R"(<stc.ck.st ne1="A" ></stc.ck.st>)"},
    {[](Clients& c) { c.client->requestGetFreeSticker("A"); }, R"(<stc.ast.gt ne1="A" ></stc.ast.gt>)"},
    {[](Clients& c) { c.client->requestUserFundBalance(); }, R"(<usr.fb ></usr.fb>)"},
    {[](Clients& c) { c.client->requestGetUserFullBalance(); }, R"(<gt.usr.ful.bal ></gt.usr.ful.bal>)"},
    {[](Clients& c) { c.client->requestTestSentence("A"); }, R"(<us.ch.tst wod="A" ></us.ch.tst>)"},
    {[](Clients& c) { c.client->requestAdminAddWordToDictionary("A", "B", "C"); },
     R"(<adm.ad.wd wod="A" wtp="B" ad1="C" ></adm.ad.wd>)"},
    {[](Clients& c) { c.client->requestAdminRemoveWordFromDictionary("A", "B", "C"); },
     R"(<adm.rm.wd wod="A" wtp="B" ad1="C" ></adm.rm.wd>)"},
    {[](Clients& c) { c.client->requestAdminDowngradeWordFromDictionary("A"); }, R"(<adm.dw.wd wod="A" ></adm.dw.wd>)"},
    {[](Clients& c) { c.client->requestAdminCommand("A"); }, R"(<adm.cm ><![CDATA[A]]></adm.cm>)"},
    {[](Clients& c) { c.client->requestReportUser("A", "B"); }, R"(<rep.us ne1="A" ne2="B" ></rep.us>)"},
    {[](Clients& c) { c.client->requestReportBug("A"); }, R"(<rp.bug ><![CDATA[A]]></rp.bug>)"},
    {[](Clients& c) { c.client->requestIncidentReport("A"); }, R"(<in.rp gm="A" ></in.rp>)"},
    {[](Clients& c) { c.client->requestJoinRoom("A", "B"); }, R"(<rm.jn rn="A" as1="B" ></rm.jn>)"},
    {[](Clients& c) { c.client->requestJoinRoomComplete("A", "B"); }, R"(<rm.jn.cp rn="A" as1="B" ></rm.jn.cp>)"},
    {[](Clients& c) { c.client->requestNotifyRoomJoinDone(); }, R"(<nt.rm.jn.dn ></nt.rm.jn.dn>)"},
    {[](Clients& c) { c.client->requestLeaveRoom(); }, R"(<rm.lv ></rm.lv>)"},
    {[](Clients& c) { c.client->requestListRoom(); }, R"(<rm.ls ></rm.ls>)"},
    {[](Clients& c) { c.client->requestGetUserListInRoom("A"); }, R"(<rm.usr.ls rn="A" ></rm.usr.ls>)"},
    {[](Clients& c) { c.client->requestMoveUser(1, 2); }, R"(<rm.us.mv x="1" y="2" ></rm.us.mv>)"},
    {[](Clients& c) { c.client->requestUserEmoticon(1); }, R"(<rm.usr.em et="1" ></rm.usr.em>)"},
    {[](Clients& c) { c.client->requestUserUpdate("A"); }, R"(<rm.usr.ac ac="A" ></rm.usr.ac>)"},
    {[](Clients& c) { c.client->requestUserStatusChanged("A"); }, R"(<us.st.ch st="A" ></us.st.ch>)"},
    {[](Clients& c) { c.client->requestGetUser("A"); }, R"(<usr.gt un="A" ></usr.gt>)"},
    {[](Clients& c) { c.client->requestGetUserInRoom("A"); }, R"(<usr.rm.gt un="A" ></usr.rm.gt>)"},
    {[](Clients& c) { c.client->requestGetUserRoom("A", "B"); }, R"(<rm.gt.us an="A" at="B" ></rm.gt.us>)"},
    {[](Clients& c) { c.client->requestLoadUserRoom("A"); }, R"(<ur.gt un="A" ></ur.gt>)"},
    {[](Clients& c) { c.client->requestSaveUserRoom(Map()); }, R"(<ur.sv ><map></map></ur.sv>)"},
    {[](Clients& c) { c.client->requestSaveUserRoomOptions("A"); }, R"(<ur.sv.op dic="A" ></ur.sv.op>)"},
    {[](Clients& c) { c.client->requestSaveAvatar(Avatar()); },
     R"(<ava.sv ><ava id="0" nm="null" x="0" y="0" gn="null" eye="0" st="0" ></ava></ava.sv>)"},
    {[](Clients& c) { c.client->requestChangeEye(1); }, R"(<ava.eye.ch ad1="1" ></ava.eye.ch>)"},
    {[](Clients& c) { c.client->requestChangeSkinTone(1); }, R"(<ava.st.ch ad1="1" ></ava.st.ch>)"},
    {[](Clients& c) { c.client->requestLoginStart(); }, R"(<log.st ></log.st>)"},
    {[](Clients& c) { c.client->requestLoginUser("A", "B"); }, R"(<log.us un="A" pw="B" ></log.us>)"},
    {[](Clients& c) { c.client->requestLoginUserCheck("A", "B"); }, R"(<log.us.ck un="A" pw="B" ></log.us.ck>)"},
    {[](Clients& c) { c.client->requestLogOut(); }, R"(<log.out ></log.out>)"},
    {[](Clients& c) { c.client->requestServerList(); }, R"(<ser.ls ></ser.ls>)"},
    {[](Clients& c) { c.client->requestServerBuddyList(); }, R"(<ser.bui.ls ></ser.bui.ls>)"},
    {[](Clients& c) { c.client->requestJoinServer("A", "B"); }, R"(<ser.jn id="A" sk="B" ></ser.jn>)"},
    {[](Clients& c) { c.client->requestJoinServerById(1, "B"); }, R"(<ser.jn.bid in1="1" sk="B" ></ser.jn.bid>)"},
    {[](Clients& c) { c.client->requestServerShutdown(); }, R"(<ser.sd.ac ></ser.sd.ac>)"},
    {[](Clients& c) { c.client->requestServerStats(); }, R"(<ser.st ></ser.st>)"},
    {[](Clients& c) { c.client->requestGetProperty("A"); }, R"(<gt.pr mid="A" ></gt.pr>)"},
    {[](Clients& c) { c.client->requestGetStats(); }, R"(<gt.sts ></gt.sts>)"},
    {[](Clients& c) { c.client->requestVersionCheck("A"); }, R"(<ver.ck ne1="A" ></ver.ck>)"},
    {[](Clients& c) { c.client->requestUpdateTime("A"); }, R"(<up.tme ne1="A" ></up.tme>)"},
    {[](Clients& c) { c.client->requestInvalidClientAction("A"); }, R"(<us.bnp ne1="A" ></us.bnp>)"},
    {[](Clients& c) { c.client->requestEcho(); }, R"(<echo ></echo>)"},
    {[](Clients& c) { c.client->requestPolicyFileRequest(); }, R"(<policy-file-request ></policy-file-request>)"},
    // The shop
    {[](Clients& c) { c.shop.requestBuyAsset(1); }, R"(<ast.by ai="1" ></ast.by>)"},
    {[](Clients& c) { c.shop.requestBuyAssetByName("A"); }, R"(<ast.by.nm ne1="A" ></ast.by.nm>)"},
    {[](Clients& c) { c.shop.requestBuyAssetWithGreenStar(1); }, R"(<ast.sc.by ai="1" ></ast.sc.by>)"},
    {[](Clients& c) { c.shop.requestBuyAssetByNameWithGreenStar("A"); }, R"(<ast.bnsc.by ne1="A" ></ast.bnsc.by>)"},
    {[](Clients& c) { c.shop.requestBuyBulkAsset("A", "B", 3); },
     R"(<ast.bulk.by ne1="A" ne2="B" in1="3" ></ast.bulk.by>)"},
    {[](Clients& c) { c.shop.requestBuyBulkAssetWithGreenStar("A", "B", 3); },
     R"(<ast.bulk.sc.by ne1="A" ne2="B" in1="3" ></ast.bulk.sc.by>)"},
    {[](Clients& c) { c.shop.requestBuyMultipleAsset("A", 2, "C", 4); },
     R"(<ast.multi.by ne1="A" in1="2" ne2="C" in2="4" ></ast.multi.by>)"},
    {[](Clients& c) { c.shop.requestBuyMultipleAssetWithGreenStar("A", 2, "C", 4); },
     R"(<ast.multi.sc.by ne1="A" in1="2" ne2="C" in2="4" ></ast.multi.sc.by>)"},
    {[](Clients& c) { c.shop.requestBuyLimitedAsset(1); }, R"(<ast.la.by ai="1" ></ast.la.by>)"},
    {[](Clients& c) { c.shop.requestBuyLimitedAssetByName("A"); }, R"(<ast.la.byn ne1="A" ></ast.la.byn>)"},
    {[](Clients& c) { c.shop.requestBuyLimitedAssetWithGreenStar(1); }, R"(<ast.la.sc.by ai="1" ></ast.la.sc.by>)"},
    {[](Clients& c) { c.shop.requestBuyLimitedAssetByNameWithGreenStar("A"); },
     R"(<ast.bnsc.la.by ne1="A" ></ast.bnsc.la.by>)"},
    {[](Clients& c) { c.shop.requestBuyRareAsset(1, 2, 3); }, R"(<ast.rby in1="1" in2="2" in3="3" ></ast.rby>)"},
    {[](Clients& c) { c.shop.requestBuyFurniture(1); }, R"(<fur.by ai="1" ></fur.by>)"},
    {[](Clients& c) { c.shop.requestBuyFurnitureWithGreenStar(1); }, R"(<fur.sc.by ai="1" ></fur.sc.by>)"},
    {[](Clients& c) { c.shop.requestBuyCreature(1); }, R"(<cre.by ai="1" ></cre.by>)"},
    {[](Clients& c) { c.shop.requestBuyCreatureWithGreenStar(1); }, R"(<cre.sc.by ai="1" ></cre.sc.by>)"},
    {[](Clients& c) { c.shop.requestBuyPetFood(1); }, R"(<ptfd.by ai="1" ></ptfd.by>)"},
    {[](Clients& c) { c.shop.requestBuyPetFoodWithGreenStar(1); }, R"(<ptfd.sc.by ai="1" ></ptfd.sc.by>)"},
    {[](Clients& c) { c.shop.requestBuyPetEgg(1); }, R"(<pegg.by ai="1" ></pegg.by>)"},
    {[](Clients& c) { c.shop.requestBuyPetMagicScrollWithGreenStar(1); }, R"(<petm.sc.by ai="1" ></petm.sc.by>)"},
    {[](Clients& c) { c.shop.requestBuyGemWithGreenStar(1); }, R"(<gem.sc.by ai="1" ></gem.sc.by>)"},
    {[](Clients& c) { c.shop.requestBuyGemWithGreenStarByName("A"); }, R"(<gem.sc.byn ne1="A" ></gem.sc.byn>)"},
    {[](Clients& c) { c.shop.requestBuyGameItem("A", 2); }, R"(<gm.itm.by ne2="A" in1="2" ></gm.itm.by>)"},
    {[](Clients& c) { c.shop.requestBuyGameItemWithGreenStar("A", 2); },
     R"(<gm.itm.sc.by ne2="A" in1="2" ></gm.itm.sc.by>)"},
    {[](Clients& c) { c.shop.requestGetPetLockedItem("A"); }, R"(<ast.gt.pli ne1="A" ></ast.gt.pli>)"},
    {[](Clients& c) { c.shop.requestShopMain(); }, R"(<spm.mn ></spm.mn>)"},
    {[](Clients& c) { c.shop.requestUpgradeHome("A"); }, R"(<up.home ne1="A" ></up.home>)"},
    {[](Clients& c) { c.shop.requestUpgradeHomeWithGreenStar("A"); }, R"(<up.sc.home ne1="A" ></up.sc.home>)"},
    {[](Clients& c) { c.shop.requestCheckLevelLockedItem("A"); }, R"(<ast.chk.lli ne1="A" ></ast.chk.lli>)"},
    {[](Clients& c) { c.shop.requestUpgradeRoom(1); }, R"(<ast.by.ur ai="1" ></ast.by.ur>)"},
    {[](Clients& c) { c.shop.requestUpgradeRoomWithGreenStar(1); }, R"(<ast.sc.by.ur ai="1" ></ast.sc.by.ur>)"},
    {[](Clients& c) { c.shop.requestGetUserAssetInCatalog("A"); }, R"(<ct.gt.ua cn="A" ></ct.gt.ua>)"},
    {[](Clients& c) { c.shop.requestGetUserAssetPlusInCatalog("A"); }, R"(<ct.gt.uap cn="A" ></ct.gt.uap>)"},
    {[](Clients& c) { c.shop.requestGetCatalog("A"); }, R"(<ct.gt cn="A" ></ct.gt>)"},
    {[](Clients& c) { c.shop.requestGetCatalogBulk("A"); }, R"(<ct.bulk.gt cn="A" ></ct.bulk.gt>)"},
    {[](Clients& c) { c.shop.requestGetCatalogBulkDiscountInfo("A", "B"); },
     R"(<ct.bulk.di.gt cn="A" ne1="B" ></ct.bulk.di.gt>)"},
    {[](Clients& c) { c.shop.requestGetCatalogEx("A"); }, R"(<ct.gt.ex cn="A" ></ct.gt.ex>)"},
    {[](Clients& c) { c.shop.requestChangeEye(1); }, R"(<ava.eye.ch ad1="1" ></ava.eye.ch>)"},
    {[](Clients& c) { c.shop.requestChangeSkinTone(1); }, R"(<ava.st.ch ad1="1" ></ava.st.ch>)"},
    {[](Clients& c) { c.shop.requestChangeEyeByName("A"); }, R"(<ava.neye.ch ne1="A" ></ava.neye.ch>)"},
    {[](Clients& c) { c.shop.requestChangeSkinToneByName("A"); }, R"(<ava.nst.ch ne1="A" ></ava.nst.ch>)"},
    {[](Clients& c) { c.shop.requestChangeEyeWithGreenStar("A"); }, R"(<ava.sc.eye.ch ne1="A" ></ava.sc.eye.ch>)"},
    {[](Clients& c) { c.shop.requestGetAssetInfo("A", 2); }, R"(<shp.gt.astin ne1="A" in1="2" ></shp.gt.astin>)"},
    {[](Clients& c) { c.shop.requestChangeSkinToneWithGreenStar("A"); }, R"(<ava.sc.st.ch ne1="A" ></ava.sc.st.ch>)"},
    {[](Clients& c) { c.shop.requestGetLimitedAssetQuantity("A"); }, R"(<sm.gt.ast.qnt ne1="A" ></sm.gt.ast.qnt>)"},
    {[](Clients& c) { c.shop.requestBuyFriendshipBraceletGetWithStar(1, "B"); },
     R"(<fbct.gt.by.st ai="1" ne1="B" ></fbct.gt.by.st>)"},
    {[](Clients& c) { c.shop.requestBuyFriendshipBraceletGetWithGreenStar(1, "B"); },
     R"(<fbct.gt.by.gs ai="1" ne1="B" ></fbct.gt.by.gs>)"},
    // Parties
    {[](Clients& c) { c.party.requestJoinPartyPanel(); }, R"(<pr.jn.pp ></pr.jn.pp>)"},
    {[](Clients& c) { c.party.requestLeavePartyPanel(); }, R"(<pr.lv.pp ></pr.lv.pp>)"},
    {[](Clients& c) { c.party.requestJoinPartyPanelByType("A"); }, R"(<pr.jn.pp.ty as1="A" ></pr.jn.pp.ty>)"},
    {[](Clients& c) { c.party.requestLeavePartyPanelByType("A"); }, R"(<pr.lv.pp.ty as1="A" ></pr.lv.pp.ty>)"},
    {[](Clients& c) { c.party.requestPartyList("A"); }, R"(<pr.ls as1="A" ></pr.ls>)"},
    {[](Clients& c) { c.party.requestCreatePartyWithData("A", "B", "C"); },
     R"(<pr.crwd ne1="A" as1="B" ad1="C" ></pr.crwd>)"},
    {[](Clients& c) { c.party.requestGetUserOpenPartyCount("A"); }, R"(<pr.gopcl ad1="A" ></pr.gopcl>)"},
    {[](Clients& c) { c.party.requestRequestInviteUserListToParty("A"); }, R"(<pr.inv ne1="A" ></pr.inv>)"},
    {[](Clients& c) { c.party.requestGetPartyHighScoreList("A"); }, R"(<pr.gths ne1="A" ></pr.gths>)"},
    {[](Clients& c) { c.party.requestCreateParty("A", "B"); }, R"(<pr.cr ne1="A" as1="B" ></pr.cr>)"},
    {[](Clients& c) { c.party.requestGetCurrentUserCount(); }, R"(<pr.cr.gcnt ></pr.cr.gcnt>)"},
    {[](Clients& c) { c.party.requestGetCurrentParty(1); }, R"(<pr.cr.pt in1="1" ></pr.cr.pt>)"},
    {[](Clients& c) { c.party.requestJoinParty(1); }, R"(<pr.jn in1="1" ></pr.jn>)"},
    {[](Clients& c) { c.party.requestLeaveCurrentParty(); }, R"(<pr.cr.lv ></pr.cr.lv>)"},
    {[](Clients& c) { c.party.requestLeaveParty("A"); }, R"(<pr.lv rn="A" ></pr.lv>)"},
    {[](Clients& c) { c.party.requestJoinPartyRoom(1); }, R"(<pr.jn.rm in1="1" ></pr.jn.rm>)"},
    {[](Clients& c) { c.party.requestJoinPartyComplete("A"); }, R"(<pr.jn.cmp rn="A" ></pr.jn.cmp>)"},
    {[](Clients& c) { c.party.requestPartyEvent("A"); }, R"(<pr.evt rn="A" ></pr.evt>)"},
    // The fashion show
    {[](Clients& c) { c.fashionShow.requestFashionShowPoseMade(1); }, R"(<fs.gv.ps in1="1" ></fs.gv.ps>)"},
    {[](Clients& c) { c.fashionShow.requestFashionShowGiveStylePoint("A"); }, R"(<fs.gv.sp ne1="A" ></fs.gv.sp>)"},
    {[](Clients& c) { c.fashionShow.requestFashionShowEvent(); }, R"(<fs.evt ></fs.evt>)"},
    {[](Clients& c) { c.fashionShow.requestFashionShowGetWinnerCandidateList(); }, R"(<fs.gt.wn.cl ></fs.gt.wn.cl>)"},
    {[](Clients& c) { c.fashionShow.requestFashionShowSelectWinnerCandidate("A"); },
     R"(<fs.sl.wc ne1="A" ></fs.sl.wc>)"},
    {[](Clients& c) { c.fashionShow.requestGetCurrentFashionShowParty("A"); }, R"(<fs.gt.prt rn="A" ></fs.gt.prt>)"},
    {[](Clients& c) { c.fashionShow.requestThemeSelection("A"); }, R"(<fs.thm.sl ne1="A" ></fs.thm.sl>)"},
    {[](Clients& c) { c.fashionShow.requestThemeSelectionById(1); }, R"(<fs.thm.sl.id in1="1" ></fs.thm.sl.id>)"},
    {[](Clients& c) { c.fashionShow.requestStartFashionShow(); }, R"(<fs.st ></fs.st>)"},
    {[](Clients& c) { c.fashionShow.requestFashionShowCheckMyLevel(); }, R"(<fs.chk.mylvl ></fs.chk.mylvl>)"},
    {[](Clients& c) { c.fashionShow.requestFashionShowUpdateMyLevel("A"); },
     R"(<fs.upt.mylvl ne1="A" ></fs.upt.mylvl>)"},
    // Registration
    {[](Clients& c) { c.registration.requestRegisterCheckUsername("A", "B"); }, R"(<reg.ck un="A" em="B" ></reg.ck>)"},
    {[](Clients& c) { c.registration.requestRegisterStart(); }, R"(<reg.st ></reg.st>)"},
    {[](Clients& c) {
         // The first ten arguments follow the same pattern as requestRegisterUser on the
         // connection: 3, 4 and 5 become dm, dd and dy, and the texts resume at F and end with J
         // in ad1. There is no ad2 here, and two maps take the place of the avatar and the
         // referrer. Both maps are written as plain <map> elements without a name, so on the wire
         // only their order tells them apart.
         c.registration.requestRegisterUserSessionKey("A", "B", 3, 4, 5, "F", "G", "H", "I", "J", Map(), Map());
     },
     R"(<reg.ussk un="A" pw="B" dm="3" dd="4" dy="5" la="F" em="G" gn="H" cm="I" ad1="J" >)"
     "<map></map><map></map></reg.ussk>"},
    // Invitations
    {[](Clients& c) { c.invitations.requestRegisterInviteFindList("A"); },
     R"(<register.invite.find.list ne1="A" ></register.invite.find.list>)"},
    {[](Clients& c) { c.invitations.requestRegisterInviteCheckUser("A"); },
     R"(<register.invite.chk.usr ne1="A" ></register.invite.chk.usr>)"},
    {[](Clients& c) { c.invitations.requestRegisterInviteFindUserInvitationId("A"); },
     R"(<register.invite.find.uiid ne1="A" ></register.invite.find.uiid>)"},
    {[](Clients& c) { c.invitations.requestRegisterInviteCountInvitation("A"); },
     R"(<register.invite.cnt.iv ne1="A" ></register.invite.cnt.iv>)"},
    {[](Clients& c) { c.invitations.requestRegisterInviteReward(); }, R"(<register.invite.rw ></register.invite.rw>)"},
    // Avatars
    {[](Clients& c) { c.avatars.requestGetDefaultAvatarItemSet(); }, R"(<ava.gt.dis ></ava.gt.dis>)"},
    {[](Clients& c) { c.avatars.requestSaveAvatarWithPet("A", "B", Map()); },
     R"(<ava.sv.pt ad1="A" ad2="B" ><map></map></ava.sv.pt>)"},
    {[](Clients& c) { c.avatars.requestRevertAvatar(); }, R"(<ava.rva ></ava.rva>)"},
    // Balances
    {[](Clients& c) { c.balances.requestUserGetAllFundBalance(); }, R"(<usr.gfb ></usr.gfb>)"},
    {[](Clients& c) { c.balances.requestUserGetStarBalance(); }, R"(<usr.gsb ></usr.gsb>)"},
    {[](Clients& c) { c.balances.requestUserGetStarCashBalance(); }, R"(<usr.gscb ></usr.gscb>)"},
};

// Adds nothing to WireTest but an open connection. It is a class of its own because TEST_F takes
// the fixture's name as the name of the test suite, and it derives from WireTest to reach client,
// connectToPeer() and payloads(). Its constructor can be protected because the test itself becomes
// a class derived from it.
class EveryRequest : public WireTest {
protected:
    // Connecting here means that client is ready before the first line of the test body. The base
    // class is fully built by the time this body runs, so its members can be used. GoogleTest
    // makes a new fixture object for every test, so a second test in this suite would start with a
    // connection of its own and would not see payloads from this one.
    EveryRequest() { connectToPeer(); }
};

// Works in two passes, all the calls first and all the comparisons afterwards, so the number of
// payloads can be checked before any of them is matched with an entry. To cover a new request, add
// it to the table; nothing here needs to change. A request that is missing from the table is not
// noticed, since the test knows of no other list.
TEST_F(EveryRequest, WritesItsTagAttributesAndContentAsTheProtocolHasThem) {
    // Aggregate initialisation: client goes to the first member, and the feature clients are then
    // built from that member by their defaults. The object is local and outlives both loops, so
    // the entries work on the same set of clients from the first to the last.
    Clients clients{client};
    // The order of the calls is the only link between a payload and its entry, so they have to run
    // in table order, one after the other. An entry that sent two payloads, or none, would shift
    // every payload after it by one.
    for (const Sent& each : REQUESTS)
        each.request(clients);

    // Read once, after the last call, into a list of its own, so that the count and the
    // comparisons below look at the same set. The texts are the bare XML of the requests, which is
    // what the table holds.
    const std::vector<std::string> sent = payloads();
    // ASSERT and not EXPECT, because the loop below uses an index into sent to read REQUESTS as
    // well. With more payloads than entries it would read past the end of the table. With a
    // different count, the positions no longer correspond either, and the loop would report a
    // mismatch for nearly every entry after the odd one instead of the one wrong total.
    ASSERT_EQ(sent.size(), std::size(REQUESTS));
    // EXPECT lets the loop go on after a mismatch, so one run shows every payload that differs.
    // The number in the message is the zero-based position in the whole table, counted straight
    // through the section comments: request 0 is requestRegisterStart and request 3 is
    // requestRegisterUser.
    for (std::size_t at = 0; at < sent.size(); ++at)
        EXPECT_EQ(sent[at], REQUESTS[at].payload) << "request " << at;
}

} // namespace
} // namespace vesko
