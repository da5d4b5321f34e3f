#include "bake/avatar/ContentBake.h"
#include "bake/avatar/Wardrobe.h"
#include "devserver/features/Reports.h"
#include "module/idfone/MobileIDFoneConfig.h"
#include "platform/bitmap/Png.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/Texture.h"
#include "support/journey/WorldJourney.h"

#include <gmock/gmock.h>

namespace vesko {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The cases sit on both sides of a threshold: 4300 makes a Hero while 4299 is still Mythical, and
// 15 earns a title while 14 earns none. Only the exact lower-case "female" selects the female
// title; "Female", "robot" and an empty gender all get the male one.
TEST(LevelTitle, TheHighestThresholdReachedNamesTheLevel) {
    struct Case {
        int level;
        std::string_view gender;
        std::string_view title;
    };
    const Case cases[] = {
        {4300, "male", "Hero"},
        {4300, "female", "Heroine"},
        {99999, "female", "Heroine"},
        {4299, "female", "Mythical"},
        {2000, "female", "Leading Lady"},
        {2099, "", "Leading Man"},
        {1500, "female", "Diva"},
        {1599, "Female", "Maestro"},
        {1200, "female", "Golden Girl"},
        {1100, "female", "Vogue"},
        {1100, "robot", "GQ"},
        {100, "male", "Lorvane Apprentice"},
        {99, "female", "Lorvane Rookie"},
        {15, "male", "Lorvane Rookie"},
        {14, "male", ""},
        {0, "female", ""},
        {-3, "female", ""},
    };
    for (const Case& each : cases)
        EXPECT_EQ(MobileIDFoneConfig::levelTitle(each.level, each.gender), each.title) << each.level << each.gender;
}

class IDFone : public WorldJourney {
protected:
    static constexpr Point ZURI{760, 600};
    static constexpr Point KOFI{300, 600};

    void SetUp() override {
        enterWorld();
        zuri = meet("zuri", ZURI);
        kofi = meet("kofi", KOFI);
    }

    // The points say where the feet stand, so the tap goes 50 higher to land on the body: zuri at
    // y 600 is tapped at 550.
    void tapAvatar(Point feet) { tap(feet.x, feet.y - 50); }

    /// Until that card has slid down.
    void waitForCard(std::string_view card) {
        // A resting card has y 150 and one put away has y 0, so a card still sliding keeps the
        // wait going. A card that is already down passes at once, whoever it shows; when switching
        // straight from one player to another, wait for the new player's text first.
        require(waitUntil([&] {
            const auto shown = find<Sprite>(card);
            return shown && shown->y() == 150;
        }));
    }
    void waitUntilPutAway(std::string_view card) {
        // The card must have been created before this is called, since the result of find is used
        // directly.
        require(waitUntil([&] { return find<Sprite>(card)->y() == 0; }));
    }
    static bool hasPortrait(std::string_view card) {
        std::string path(card);
        path += "/mc_img";
        const auto holder = find<Sprite>(path);
        // The holder stays empty until the portrait arrives, and exactly one child is expected: a
        // second picture stacked on the first would count as a failure too.
        return holder && holder->numChildren() == 1;
    }

    /// What the picture in that holder shows; none without one.
    static std::optional<Bitmap> pictureIn(std::string_view holder) {
        const auto sprite = find<Sprite>(holder);
        // Anything but a single child that is an image with a texture gives no bitmap, so a caller
        // can poll this until the picture has come. The texture is read back into pixels to be
        // compared with a decoded PNG.
        const auto image = sprite && sprite->numChildren() == 1
                               ? std::dynamic_pointer_cast<Image>(sprite->children().front())
                               : nullptr;
        if (!image || !image->texture())
            return std::nullopt;
        return image->texture()->toBitmap();
    }

    // Filled by SetUp. Through these a test makes the player speak or send a request, and reads
    // what that player was sent.
    std::optional<StandIn::Player> zuri;
    std::optional<StandIn::Player> kofi;
};

TEST_F(IDFone, EachAvatarShowsItsOwnCard) {
    tapAvatar(ZURI);
    waitForCard("OtherIDFone");
    EXPECT_EQ(textOf("OtherIDFone/txt_name"), "zuri");
    EXPECT_EQ(textOf("OtherIDFone/txt_level"), "Level: 5");
    EXPECT_EQ(textOf("OtherIDFone/txt_levelname"), "");
    EXPECT_FALSE(sees("OtherIDFone/mc_pm"));
    EXPECT_DOUBLE_EQ(boxOf("OtherIDFone/txt_name").x, 512 - 329);
    for (const char* button : {"btn_add", "btn_ignore", "btn_report"})
        EXPECT_TRUE(sees(std::string("OtherIDFone/") + button)) << button;
    EXPECT_FALSE(sees("OtherIDFone/mc_already"));
    EXPECT_TRUE(waitUntil([] { return hasPortrait("OtherIDFone"); }));
    EXPECT_TRUE(worldIsFree()) << "the card is no dialog";
    shot("idfone-other");

    tapAvatar(KOFI);
    // Zuri's card is still down at this point, so waitForCard alone could pass on the old content.
    // Kofi's name shows that the card has changed hands.
    require(waitForText("Premium Member: kofi"));
    waitForCard("OtherIDFone");
    EXPECT_TRUE(sees("OtherIDFone/mc_pm"));
    // With the member sign showing, the name starts at 237 rather than at zuri's 183, which is 54
    // further right.
    EXPECT_DOUBLE_EQ(boxOf("OtherIDFone/txt_name").x, 512 - 275);
    EXPECT_TRUE(sees("OtherIDFone/mc_already")) << "kofi is a buddy of mia's";
    EXPECT_FALSE(sees("OtherIDFone/btn_add"));
    shot("idfone-buddy");

    const Point marigold{920, 640};
    meet("Marigoldsparkleberry", marigold);
    tapAvatar(marigold);
    require(waitForText("Diva"));
    waitForCard("OtherIDFone");
    EXPECT_EQ(textOf("OtherIDFone/txt_name"), "Premium Member: Marigoldsparkleberry");
    EXPECT_TRUE(sees("OtherIDFone/mc_already"));
    shot("idfone-long-name");

    // Without this, the fetches made for the earlier cards would count towards the two expected
    // below.
    standIn.clearReceived();
    tapAvatar({512, 600});
    // The balance changes only after the tap, so 1,234,567 can appear only if the card shows an
    // answer given later, not the amount known from before.
    standIn.world().findAccount("mia")->ecoins = 1234567;
    waitForCard("MyIDFone");
    require(waitForText("1,234,567"));
    EXPECT_EQ(textOf("MyIDFone/txt_star"), "5,000");
    EXPECT_EQ(standIn.received("usr.gfb").size(), 2) << "once at the opening, and once more for the own card";
    EXPECT_EQ(textOf("MyIDFone/txt_name"), "Premium Member: mia");
    EXPECT_EQ(find<Sprite>("OtherIDFone")->y(), 0) << "the other card is put away";
    shot("idfone-own");

    tap("MyIDFone/btn_close");
    waitUntilPutAway("MyIDFone");
    EXPECT_TRUE(worldIsFree());
}

TEST_F(IDFone, InviteIgnoreAndReportGoToThePlayerOnTheCard) {
    tapAvatar(ZURI);
    waitForCard("OtherIDFone");
    tap("OtherIDFone/btn_add");
    require(waitFor("btn_ok", 1.5));
    EXPECT_THAT(zuri->heard("bu.rqd"), testing::SizeIs(1));
    EXPECT_EQ(zuri->heard("bu.rqd").at(0).attribute("un"), "mia");
    // Unlike the card itself, the confirmation holds the world until its button is tapped.
    EXPECT_FALSE(worldIsFree());
    shot("idfone-invited");
    tap("btn_ok");
    waitUntilPutAway("OtherIDFone");
    EXPECT_TRUE(worldIsFree());

    tapAvatar(ZURI);
    waitForCard("OtherIDFone");
    tap("OtherIDFone/btn_ignore");
    require(waitFor("btn_ok", 1.5));
    shot("idfone-ignored");
    tap("btn_ok");
    waitUntilPutAway("OtherIDFone");

    tapAvatar(ZURI);
    waitForCard("OtherIDFone");
    tap("OtherIDFone/btn_report");
    require(waitFor("btn_report1", 1.5));
    EXPECT_TRUE(seesText("This user zuri is:"));
    shot("idfone-report");
    tap("btn_report1");
    require(waitFor("ConfirmReport/btn_ok", 0.5));
    EXPECT_TRUE(sees("Report/btn_report1")) << "the reason panel stays beneath";
    shot("idfone-reported");
    tap("ConfirmReport/btn_ok");
    waitUntilPutAway("OtherIDFone");
    EXPECT_FALSE(sees("btn_report1")) << "the reason panel goes at the end of the slide";
    EXPECT_TRUE(worldIsFree());

    std::vector<std::string> sent;
    for (const auto& request : standIn.received()) {
        // Opening a card causes these two requests by itself. Dropping them leaves what the
        // buttons sent, in order.
        if (request.tag() != "bu.ls" && request.tag() != "usr.gfb")
            sent.push_back(request.tag() + " " + request.attribute("bu") + request.attribute("un") +
                           request.attribute("ne1") + " " + request.attribute("ne2"));
    }
    EXPECT_THAT(sent, ElementsAre("rm.iv zuri ", "ig.usr zuri ", "rep.us zuri ANNOYING_BOTHERSOME"));
    const auto& reports = standIn.server().feature<devserver::Reports>().reports();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].from, "mia");
}

TEST_F(IDFone, AnIgnoredPlayerIsNeitherHeardNorSeenNorAbleToInvite) {
    (*zuri)->say("Hi from zuri");
    require(waitForText("Hi from zuri"));
    tapAvatar(ZURI);
    waitForCard("OtherIDFone");
    tap("OtherIDFone/btn_ignore");
    require(waitFor("ConfirmIgnore/btn_ok", 1.5));
    tap("ConfirmIgnore/btn_ok");
    waitUntilPutAway("OtherIDFone");

    // Remembers how much had been sent so far, so that the greeting zuri was still allowed is not
    // counted below.
    const std::size_t before = standIn.sent().size();
    (*zuri)->say("Can you hear me");
    (*zuri)->emote(2);
    (*zuri)->request(devserver::Element("rm.iv").with("bu", "mia"));
    (*kofi)->say("Hi from kofi");
    (*kofi)->emote(3);
    // An absence can only be checked after some later event. Kofi speaks after zuri, so his words
    // on screen mark that point, and the half second leaves time for stragglers.
    require(waitForText("Hi from kofi"));
    wait(0.5);
    shot("idfone-ignored-silent");
    EXPECT_FALSE(seesText("Can you hear me"));
    EXPECT_FALSE(seesText("Buddy request"));

    std::vector<std::string> heard;
    for (std::size_t index = before; index < standIn.sent().size(); ++index) {
        const auto message = devserver::Element::parse(standIn.sent()[index]);
        if (message && (message->tag() == "rm.ch" || message->tag() == "rm.usr.em" || message->tag() == "bu.rqd"))
            heard.push_back(message->tag() + " " + message->attribute("un"));
    }
    EXPECT_THAT(heard, ElementsAre("rm.ch kofi", "rm.usr.em kofi"));
}

TEST_F(IDFone, TheCardAndTheBuddyListPictureTheLookThatAPlayerSavedLast) {
    // Kofi dresses in what anybody may wear, and saves it.
    const std::vector<std::string> outfit{"boy-hair-01", "boy-top-01", "boy-bottom-01", "boy-shoes-01"};
    devserver::Element look("ava");
    // Each garment becomes a copy with an id of its own, 9000 to 9003 here, wrapping an asset that
    // carries the name.
    for (std::size_t item = 0; item < outfit.size(); ++item)
        look.add(devserver::Element("ust")
                     .with("id", 9000 + static_cast<int>(item))
                     .add(devserver::Element("ast").with("nm", outfit[item])));
    (*kofi)->request(devserver::Element("ava.sv").add(std::move(look)));
    wait(0.5);
    const devserver::Account& account = *standIn.world().findAccount("kofi");
    ASSERT_EQ(account.worn.size(), outfit.size());
    // The expected pictures are drawn here from the account's own gender, skin and eyes and the
    // outfit that was sent. The card and the buddy list each have a picture of their own, so both
    // are kept.
    const bake::avatar::Portraits saved =
        bake::avatar::drawPortraits(bake::avatar::Wardrobe(standIn.server().options().avatarSources), account.gender,
                                    static_cast<unsigned>(account.skin), account.eye, outfit);

    tapAvatar(KOFI);
    waitForCard("OtherIDFone");
    require(waitUntil([] { return hasPortrait("OtherIDFone"); }));
    shot("idfone-saved-look");
    EXPECT_EQ(pictureIn("OtherIDFone/mc_img"), decodePng(saved.card));
    tap("OtherIDFone/btn_close");
    waitUntilPutAway("OtherIDFone");

    tap("btnBuddy");
    require(waitFor("Buddy/item0/txt", 5));
    ASSERT_EQ(textOf("Buddy/item0/txt"), "kofi");
    require(waitUntil([] { return pictureIn("Buddy/item0/mc_img").has_value(); }));
    shot("buddy-saved-look");
    EXPECT_EQ(pictureIn("Buddy/item0/mc_img"), decodePng(saved.buddy));
}

TEST_F(IDFone, AnAcceptedInvitationAndAnIgnoredPlayerShowInTheBuddyList) {
    tapAvatar(ZURI);
    waitForCard("OtherIDFone");
    tap("OtherIDFone/btn_add");
    require(waitFor("ConfirmInvite/btn_ok", 1.5));
    tap("ConfirmInvite/btn_ok");
    waitUntilPutAway("OtherIDFone");
    (*zuri)->request(devserver::Element("bu.ac").with("un", "mia"));
    // Waits for the acceptance to reach mia; a card opened sooner could still offer to add zuri.
    require(waitForText("User zuri is now your buddy"));

    tapAvatar(ZURI);
    waitForCard("OtherIDFone");
    EXPECT_TRUE(sees("OtherIDFone/mc_already"));
    tapAvatar(KOFI);
    waitForCard("OtherIDFone");
    tap("OtherIDFone/btn_close");
    waitUntilPutAway("OtherIDFone");
    const Point finn{620, 660};
    meet("finn", finn);
    tapAvatar(finn);
    waitForCard("OtherIDFone");
    tap("OtherIDFone/btn_ignore");
    require(waitFor("ConfirmIgnore/btn_ok", 1.5));
    tap("ConfirmIgnore/btn_ok");
    waitUntilPutAway("OtherIDFone");

    tap("btnBuddy");
    require(waitFor("Buddy/item0/txt", 5));
    EXPECT_FALSE(sees("loadingCover")) << "the list shows once it is filled";
    EXPECT_EQ(textOf("Buddy/item0/txt"), "kofi") << "online, and before zuri in the alphabet";
    EXPECT_EQ(textOf("Buddy/item1/txt"), "zuri");
    // The second tab lists the ignored players. Finn alone must be there, so the second row left
    // by the buddies has to disappear.
    tap("Buddy/mc_tab/BuddyTab/btn1");
    wait(0.1);
    EXPECT_EQ(textOf("Buddy/item0/txt"), "finn");
    EXPECT_FALSE(sees("Buddy/item1"));
    tap("Buddy/btn_close");
    require(waitUntilGone("Buddy/btn_close"));
    EXPECT_TRUE(worldIsFree());
}

TEST_F(IDFone, WhileTheNextCardWaitsTheButtonsStillServeTheShownOne) {
    tapAvatar(ZURI);
    waitForCard("OtherIDFone");
    // Opening a card needs this answer. Without it kofi's card stays pending while zuri's remains
    // on screen, and the invitation sent next must still name zuri.
    standIn.ignore("bu.ls");
    tapAvatar(KOFI);
    wait(0.5);
    tap("OtherIDFone/btn_add");
    require(waitFor("ConfirmInvite/btn_ok", 1.5));
    EXPECT_EQ(standIn.received("rm.iv").at(0).attribute("bu"), "zuri");
    tap("ConfirmInvite/btn_ok");
    waitUntilPutAway("OtherIDFone");

    // Closing the card dropped the opening that waited, so the phone is free; and an answer that never comes gives
    // way after a while.
    tapAvatar(KOFI);
    require(waitFor("messagePanel/btn", 16));
    tap("messagePanel/btn");
    // Must come before the next tap, or that opening would run out of time as well.
    standIn.serveAgain("bu.ls");
    tapAvatar(KOFI);
    waitForCard("OtherIDFone");
    EXPECT_EQ(textOf("OtherIDFone/txt_name"), "Premium Member: kofi");
}

TEST_F(IDFone, HidingPutsTheCardAwayAndCancelsAnOpening) {
    tapAvatar(ZURI);
    waitForCard("OtherIDFone");
    goTo(GlobalConst::ROOM_SHOP);
    EXPECT_EQ(find<Sprite>("OtherIDFone")->y(), 0) << "a room change snaps the card away";

    goTo(GlobalConst::ROOM_GAMECENTER);
    meet("zuri", ZURI);
    tapAvatar(ZURI);
    // Follows the tap with no wait for the card, so the opening is still under way. The two
    // seconds after it give a card that was not cancelled time to slide down and be noticed.
    engine().showMap();
    wait(2);
    EXPECT_EQ(find<Sprite>("OtherIDFone")->y(), 0) << "the map came first";
}

} // namespace
} // namespace vesko
