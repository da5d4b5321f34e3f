/*
 * Takes avatars from their first assembly through drawing, emotes, chat and refits to teardown,
 * and checks cloning, saved looks and item previews as well. Most tests dress a user with girl()
 * and served(), get a finished avatar from assemble() and read single pixels of its composite: the
 * cells of a sheet differ in colour, so one pixel tells which item and which frame is showing.
 * Refits finish later, so settle() has to run before their result is read, just as runFrames() or
 * runFor() has to run before an animation's. The fixture's refits list collects what was on show
 * at each announcement.
 */
#include "platform/core/FrameClock.h"
#include "platform/core/Utf8.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/LiveCounts.h"
#include "platform/gpu/TextField.h"
#include "platform/vg/Picture.h"
#include "rasteravatarmobile/AvatarServiceTest.h"
#include "rasteravatarmobile/items/RasterAvatarLoadingItem.h"
#include "support/LongTexts.h"

#include <gmock/gmock.h>

namespace vesko {
namespace {

using namespace tiny;
using testing::ElementsAre;

class RasterAvatarTest : public AvatarServiceTest {
protected:
    // Everything is served before startAppUntilReady(), which comes last so that the starting app
    // finds this configuration and not an incomplete one.
    RasterAvatarTest() {
        Files files = configurationFiles();
        files["itemmapCustom"] = "<i>" +
                                 entry("AIR2", "BACK", 20,
                                       "<effect><hyperMode>true</hyperMode><speed>2</speed><containerOffsetY>-1"
                                       "</containerOffsetY></effect>",
                                       "rocket") +
                                 entry("PETS", "BACK", 8, "<effect><speed>1.5</speed></effect>", "cheetah") +
                                 entry("HAR2", "HAIR", 0, "<independent>1,BACK,2,HAT</independent>", "braids") + "</i>";
        // The loop shows cell 1 of a sheet of 4 by 4 cells in its first frame, with its corner at
        // 30, -60. The second frame carries no effect of its own.
        files["itemCustomEffect"] = R"(<i><item name="halo"><motion name="LOOP"><frame delay="1">
            <effect mode="image" pathUrl="/sparks.png"><target>FRONT</target><partWidth>4</partWidth><partHeight>4</partHeight>
            <sprite>1</sprite><basePointX>30</basePointX><basePointY>-60</basePointY></effect></frame><frame delay="1"/>
            </motion></item></i>)";
        files["itemPreviewException"] = "<i><item name='crown'>/crown.png</item></i>";
        serve(files, "1");
        serve("/images/head_mani.png", sheet({YELLOW}));
        Bitmap eyeBackground(8, 30);
        eyeBackground.fill(RED);
        serve("/images/eyepreview_bg.png", eyeBackground);
        startAppUntilReady();
    }

    /// Notes the colour of the top at each "AVATAR_LOADED".
    void watchRefits(RasterAvatar& avatar) {
        // The pixel is read inside the listener, so refits keeps the colours in order of
        // announcement. A 0 in it means that the top was bare at that moment.
        avatar.addEventListener(RasterAvatarModuleEvent::AVATAR_LOADED, &owner,
                                [this](const RasterAvatarModuleEvent& event) {
                                    EXPECT_TRUE(event.avatar->loaded());
                                    refits.push_back(pixelOf(*event.avatar, TOP_X));
                                });
    }

    // Takes the topmost child and gives null if that is not the bubble, so a non-null answer also
    // proves that nothing lies above it. The avatar must have at least one child.
    static std::shared_ptr<ChatBubble> bubbleOf(const RasterAvatar& avatar) {
        return std::dynamic_pointer_cast<ChatBubble>(avatar.avatar()->children().back());
    }

    // Member initialisers run before the constructor's body, so these three sheets are already
    // being served when the app starts.
    std::shared_ptr<UserAsset> tee = served("tee", "SHRT", {RED, GREEN});
    std::shared_ptr<UserAsset> jacket = served("jacket", "JCKT", {BLUE, YELLOW});
    std::shared_ptr<UserAsset> shoes = served("shoes", "SHOE", {BLUE, YELLOW});
    std::vector<std::uint32_t> refits;
};

TEST_F(RasterAvatarTest, IsSizedAndPlacedAroundItsItemsAndMirroredAboutTheFeet) {
    const auto loader = service->addAvatar(girl({tee, shoes}), 300, 200);
    const auto avatar = loader->avatar();
    // Starts as true so that the later check for false also proves that the listener ran.
    bool loadedInListener = true;
    loader->addEventListener(RasterAvatarModuleEvent::AVATAR_LOADED, &owner,
                             [&] { loadedInListener = loader->isLoaded(); });
    loader->start();
    // Turned before there is a picture: the assembled one still comes up unmirrored, and only the
    // flip after loading shows.
    avatar->flip(-1);
    EXPECT_EQ(avatar->avatar()->childAs<TextField>("nameLabel")->text(), "mia");
    settle();

    EXPECT_FALSE(loadedInListener);
    EXPECT_TRUE(loader->isLoaded());
    EXPECT_EQ(avatar->name(), "mia");
    EXPECT_EQ(avatar->x(), 0);
    // The sheets span -8 to 8 across. The left padding of 3 moves the edge to -11 and makes the
    // width 19, and it is also why the opaque pixels start at column 3 of the bitmap.
    EXPECT_EQ(avatar->safeArea(), (Rect{-11, -40, 19, 56}));
    EXPECT_EQ(avatar->image()->bounds(), (Rect{-11, -46, 20, 56}));
    EXPECT_EQ(avatar->bitmap().pixels.opaqueBounds(), (IntRect{3, 1, 16, 4}));
    EXPECT_EQ(pixelOf(*avatar, FACE_X), YELLOW);
    EXPECT_EQ(avatar->image()->texture()->toBitmap(), avatar->bitmap().pixels);

    avatar->flip(-1);
    avatar->setStanding();
    // Mirrored about x = 0, the span from -11 to 9 becomes -9 to 11, so the left edge moves while
    // the width stays 20. Standing still afterwards does not undo the mirroring.
    EXPECT_EQ(avatar->image()->bounds(), (Rect{-9, -46, 20, 56}));
    EXPECT_EQ(pixelOf(*avatar, TOP_X), RED);
}

TEST_F(RasterAvatarTest, APaddingThatIsNoNumberCountsAsNoneAndLeavesThePictureWhole) {
    // Added to the size, a side that reads as no number would leave the avatar a picture of no size at all.
    Files files = configurationFiles();
    std::string& settings = files.at("itemConfiguration");
    // Edits the text inside files through a reference, so the map installed below carries the
    // change. The search must succeed, or the test would run on the ordinary padding without
    // saying so.
    const auto replace = [&settings](std::string_view side, std::string_view by) {
        const std::size_t at = settings.find(side);
        ASSERT_NE(at, std::string::npos);
        settings.replace(at, side.size(), by);
    };
    // Both values count as 0, so the 3 on the left is lost too: the area shrinks from 19 wide at
    // -11 to 16 wide at -8.
    replace(R"(<prop side="LEFT" value="3"/>)",
            R"(<prop side="LEFT" value="Infinity"/><prop side="RIGHT" value="wide"/>)");
    installConfiguration(files);

    const auto avatar = assemble(girl({tee, shoes}));
    EXPECT_EQ(avatar->safeArea(), (Rect{-8, -40, 16, 56})) << "as without padding on the left and the right";
    EXPECT_EQ(avatar->bitmap().pixels.opaqueBounds(), (IntRect{0, 1, 16, 4}));
    EXPECT_EQ(pixelOf(*avatar, TOP_X), RED);
}

TEST_F(RasterAvatarTest, LoadsWhateverIsWrongWithItsItems) {
    const auto withoutAsset = std::make_shared<UserAsset>();
    withoutAsset->asset = nullptr;
    const auto escaping = item("escaping", "ACCH");
    escaping->asset->pathUrl = "/../secret.png";
    const auto corrupt = item("corrupt", "PANT");
    serve(*corrupt->asset->pathUrl, "no picture");

    // The tee comes last on purpose: its RED shows that assembly went on past each of the broken
    // records before it.
    const auto avatar = assemble(girl({nullptr, withoutAsset, item("late", "HAIR"), item("odd", "????"),
                                       item("alien", "SHOE", "x"), escaping, corrupt, tee}));
    EXPECT_EQ(pixelOf(*avatar, TOP_X), RED);
    EXPECT_EQ(pixelOf(*avatar, HAIR_X), 0);
    EXPECT_THAT(standIn.fetched(), testing::Not(testing::Contains(testing::HasSubstr("secret"))));

    // The same item that had no sheet a moment ago now has one. It must show, so the earlier
    // failure may not be remembered against it.
    EXPECT_EQ(pixelOf(*assemble(girl({served("late", "HAIR", {GREEN})})), HAIR_X), GREEN)
        << "a failed sheet leaves no empty safe area behind";
}

TEST_F(RasterAvatarTest, EachEyeTypeHasItsOwnDecorationWithItsOwnSafeArea) {
    // The sheet for type 0 has one opaque pixel in its corner, while the one for type 3 is a whole
    // cell. A safe area kept from the first would cut the second, which is therefore read in its
    // fourth row.
    Bitmap dot(4, 4);
    dot.setPixel(0, 0, RED);
    serve("/female/EYED/glitter-0.png", dot);
    serve("/female/EYED/glitter-3.png", sheet({BLUE}));
    const auto user = girl({item("glitter", "EYED")});
    assemble(user);

    user->avatar->eyeType = 3;
    const auto clone = service->cloneAvatar(user);
    clone->start();
    settle();
    EXPECT_EQ(pixelOf(*clone->avatar(), 11, ROW + 3), BLUE);
    // The eye type is written into the path of the asset itself. The clone shares that asset with
    // the user's record, so the user sees the path ending in 3 as well.
    EXPECT_EQ(user->avatar->userAssetsList[0]->asset->pathUrl, "/female/EYED/glitter-3.png") << "assets are shared";
}

TEST_F(RasterAvatarTest, EmotesPlayAndEndStandingAndOnlyInterceptableOnesGiveWay) {
    const auto avatar = assemble(girl({tee}));
    // None of these numbers starts anything for this outfit: the tee stays on its standing cell
    // and playing() stays false.
    for (const int nothing : {-1, 12, RasterAvatarConst::CRY}) {
        avatar->animate(nothing);
        runFrames(2);
        EXPECT_EQ(pixelOf(*avatar, TOP_X), RED);
        EXPECT_FALSE(avatar->playing());
    }

    avatar->animate(RasterAvatarConst::JUMP);
    runFrames(2);
    EXPECT_EQ(pixelOf(*avatar, FACE_X, ROW - 12), GREEN);
    avatar->showChat("up here");
    // y plus height is the lower edge of the bubble, so the check does not depend on how tall the
    // text makes it.
    EXPECT_NEAR(bubbleOf(*avatar)->y() + bubbleOf(*avatar)->height(), -147, 0.01);

    // The wave cuts the running jump short, but the second jump cannot cut into the wave: the face
    // is back at its usual row and the tee shows the cell of the wave.
    avatar->animate(RasterAvatarConst::WAVE);
    avatar->animate(RasterAvatarConst::JUMP);
    runFrames(2);
    EXPECT_EQ(pixelOf(*avatar, FACE_X), YELLOW);
    EXPECT_EQ(pixelOf(*avatar, TOP_X), GREEN);
    runFor(0.5);
    EXPECT_EQ(pixelOf(*avatar, TOP_X), RED);
}

TEST_F(RasterAvatarTest, ASetCyclingCostumePlaysItsSetsInTurn) {
    const auto avatar = assemble(girl({served("robot", "FULT", {RED, GREEN, BLUE})}));
    std::vector<std::uint32_t> played;
    // The number asked for does not pick the set. Each call moves on by one, giving GREEN, RED,
    // BLUE and then GREEN again, and the 0.3 seconds let a set end before the next is asked for.
    for (const int emote : {0, 10, 5, 1}) {
        avatar->animate(emote);
        runFrames(2);
        played.push_back(pixelOf(*avatar, TOP_X));
        runFor(0.3);
    }
    EXPECT_THAT(played, ElementsAre(GREEN, RED, BLUE, GREEN));

    avatar->addMotionXML({});
    avatar->animate(0);
    EXPECT_FALSE(avatar->playing());
}

TEST_F(RasterAvatarTest, AFullCostumeDoesNotWalkAndPerformAtOnce) {
    const auto avatar = assemble(girl({served("bunny", "FULL", {RED})}));
    avatar->moveStarted();
    // The emote ends the walk. Walking again then moves the avatar as a whole, while its animator
    // stays out of the walking motion.
    avatar->animate(RasterAvatarConst::WAVE);
    EXPECT_FALSE(avatar->isMoving());
    avatar->moveStarted();
    EXPECT_TRUE(avatar->isMoving());
    EXPECT_FALSE(avatar->animator()->isMoving());
}

TEST_F(RasterAvatarTest, ItemEffectsChangeTheWholeAvatar) {
    const auto rocket = served("rocket", "AIR2", {GREEN});
    // The rocket's container offset of -1 lifts the whole avatar, so the face is found one row
    // higher than usual.
    EXPECT_EQ(pixelOf(*assemble(girl({rocket})), FACE_X, ROW - 1), YELLOW);

    const auto avatar = assemble(girl({rocket, served("cheetah", "PETS", {RED})}));
    // Speeds multiply, 2 from the rocket times 1.5 from the cheetah. The offset does not carry
    // over: with both worn it is 0 again.
    EXPECT_EQ(avatar->speed(), 3);
    EXPECT_EQ(avatar->getContainerOffsetY(), 0);

    // Held by reference, so the same layer is watched through the walk. Starting to move copies
    // the composite into it, 10 pixels higher, and stopping clears it.
    const PlacedBitmap& ghost = *avatar->bitmapList().front();
    avatar->moveStarted();
    EXPECT_EQ(ghost.pixels, avatar->bitmap().pixels);
    EXPECT_NEAR(ghost.y, avatar->bitmap().y - 10, 0.01);
    avatar->stopped();
    EXPECT_TRUE(ghost.pixels.opaqueBounds().empty());
}

TEST_F(RasterAvatarTest, AnEffectPictureShowsBesideTheAvatarUntilItsItemComesOff) {
    serve("/sparks.png", sheet({RED, BLUE}));
    const auto halo = served("halo", "ACCH", {GREEN});
    const auto avatar = assemble(girl({halo}));
    avatar->flip(-1);
    runFrames(2);
    const auto front = std::static_pointer_cast<Image>(avatar->image()->parent()->children().back());
    // Mirrored with the avatar: a picture 4 wide at 30 reaches from 30 to 34, which turns into -34
    // to -30. The height above the feet is unchanged.
    EXPECT_EQ(front->bounds(), (Rect{-34, -60, 4, 4}));
    EXPECT_EQ(front->texture()->toBitmap(), sheet({BLUE}));

    // Adding an accessory that is already worn takes it off, and its effect picture has to lose
    // its texture with it. The test's own pointer keeps the image alive for the check.
    avatar->addUserAsset(halo);
    runFrames(4);
    EXPECT_EQ(front->texture(), nullptr);
}

TEST_F(RasterAvatarTest, IsNeitherCompositedNorUploadedWhileNothingChanges) {
    const auto avatar = assemble(girl({tee}));
    // Marks that any composite, and any upload, would wipe out.
    const_cast<PlacedBitmap&>(avatar->bitmap()).pixels.fill(BLUE);
    // The texture gets another colour than the composite, so an upload without a new composite
    // would be noticed too.
    avatar->image()->texture()->update(sheet({GREEN}));

    // Neither a second of frames nor turning, standing or drawing changes a cell, so both marks
    // must survive.
    runFor(1);
    avatar->flip(-1);
    avatar->setStanding();
    avatar->draw(12);
    EXPECT_EQ(avatar->bitmap().pixels.pixel(0, 0), BLUE);
    EXPECT_EQ(avatar->image()->texture()->toBitmap(), sheet({GREEN}));

    avatar->setFrame("SHRT", 1);
    avatar->draw();
    // Choosing another cell makes the next draw() composite afresh. The corner reads 0 because the
    // old pixels are cleared first and not just painted over.
    EXPECT_EQ(avatar->bitmap().pixels.pixel(0, 0), 0);
    EXPECT_EQ(avatar->image()->texture()->toBitmap(), avatar->bitmap().pixels);
    EXPECT_EQ(pixelOf(*avatar, TOP_X), GREEN);

    avatar->setFrame("SHRT");
    avatar->draw();
    EXPECT_EQ(pixelOf(*avatar, TOP_X), RED) << "no cell number is cell 0";
}

TEST_F(RasterAvatarTest, AReplacementBitmapStandsInForItsTime) {
    const auto avatar = assemble(girl({tee}));
    EXPECT_TRUE(avatar->swapBitmap("tee", 1, std::make_shared<Bitmap>(sheet({BLUE}))));
    // Refused, and without effect on the first replacement: if it were taken, YELLOW would show,
    // and for far longer than the one second waited below.
    EXPECT_FALSE(avatar->swapBitmap("tee", 9, std::make_shared<Bitmap>(sheet({YELLOW}))));
    EXPECT_EQ(pixelOf(*avatar, TOP_X), BLUE);
    runFor(1.1);
    EXPECT_EQ(pixelOf(*avatar, TOP_X), RED);
}

TEST_F(RasterAvatarTest, TheBubbleHidesSixSecondsAfterTheLatestLine) {
    const auto user = girl();
    user->isPremiumMember = true;
    const auto avatar = assemble(user);
    // An empty line does not open the bubble.
    avatar->showChat("");
    const auto bubble = bubbleOf(*avatar);
    EXPECT_FALSE(bubble->visible());

    avatar->showChat("hello");
    // The second line comes 5 seconds after the first and starts the six seconds over. At 5.9
    // seconds after it the first line is 10.9 seconds old and the bubble still shows; 0.2 more
    // bring it to 6.1 and hide it.
    runFor(5);
    const double oneLine = bubble->height();
    avatar->showChat("a line long enough to wrap", 0xFF0000);
    EXPECT_GT(bubble->height(), oneLine);
    EXPECT_EQ(bubble->childAs<TextField>("Bubble")->color(), 0xFF0000);
    EXPECT_EQ(bubble->fillColor(), 0xAFEEF9);
    runFor(5.9);
    EXPECT_TRUE(bubble->visible()) << "a line said soon after another is seen for as long";
    runFor(0.2);
    EXPECT_FALSE(bubble->visible());

    // A line a frame, for longer than a line is shown, and one more right behind them.
    int hiddenFrames = 0;
    for (int line = 0; line < 10 * 60; ++line) {
        avatar->showChat("line " + std::to_string(line));
        runFrames(1);
        // Counts the frames in which the bubble was hidden, so that even a single blink, such as
        // an earlier line's time running out, fails the test.
        hiddenFrames += bubble->visible() ? 0 : 1;
    }
    EXPECT_EQ(hiddenFrames, 0);
    avatar->showChat("and the last");
    runFor(5.9);
    EXPECT_TRUE(bubble->visible()) << "the line behind a burst is seen";
    EXPECT_EQ(bubble->childAs<TextField>("Bubble")->text(), "and the last");
    runFor(0.2);
    EXPECT_FALSE(bubble->visible());
}

TEST_F(RasterAvatarTest, ALineOfAnyLengthShowsOnlyItsStartInAFewLines) {
    const auto avatar = assemble(girl());
    const auto text = bubbleOf(*avatar)->childAs<TextField>("Bubble");
    constexpr std::size_t LONG = 100 << 10;
    // The lines cover different ways of growing: words that can wrap, an unbroken run, bare line
    // breaks, and emoji followed by combining accents.
    for (const std::string& line :
         {repeatedTo("hello ", LONG), std::string(LONG, 'W'), std::string(LONG, '\n'), accentedEmoji(1000, 100)}) {
        avatar->showChat(line);
        EXPECT_TRUE(utf8::isValid(text->text()));
        // A hundred characters at most and the ellipsis, counted in code points. The text must
        // also stay valid UTF-8, so the cut may not fall inside a character.
        EXPECT_LE(utf8::length(text->text()), 101u);
        EXPECT_TRUE(text->text().ends_with("\u2026"));
        EXPECT_LE(text->numLines(), 6);
    }
    // Still the last text of the loop. In UTF-8 the emoji takes four bytes and an accent two, so
    // eight bytes are one emoji and two accents.
    EXPECT_EQ(text->text().substr(0, 8), "\U0001F600\u0301\u0301");
    avatar->showChat("hello");
    EXPECT_EQ(text->text(), "hello");
}

TEST_F(RasterAvatarTest, ARefitKeepsTheOldPictureUntilTheNewOneIsReadyAndThenItsFacingAndFilter) {
    const auto user = girl({tee});
    const auto avatar = assemble(user);
    watchRefits(*avatar);
    avatar->flip(-1);
    avatar->setFilter(GlowFilter{});
    // Whatever is put on the avatar as the refit is announced, the bubble stays on top.
    avatar->addEventListener(RasterAvatarModuleEvent::AVATAR_LOADED, &owner,
                             [&avatar] { avatar->avatar()->addChild(std::make_shared<Sprite>()); });

    // The worn list changes at once: jacket takes the place of tee, rocket joins it and hoops are
    // left out. The picture follows later, so loaded() is false and the top is still RED until
    // settle().
    avatar->addUserAssetList({jacket, served("hoops", "EARR", {RED}), served("rocket", "AIR2", {GREEN})});
    EXPECT_EQ(namesOf(user->avatar->userAssetsList), "jacket rocket");
    EXPECT_FALSE(avatar->loaded());
    EXPECT_EQ(pixelOf(*avatar, TOP_X), RED);
    settle();

    EXPECT_THAT(refits, ElementsAre(BLUE));
    EXPECT_EQ(avatar->user(), user);
    EXPECT_EQ(user->id, "mia");
    EXPECT_EQ(avatar->speed(), 2);
    EXPECT_EQ(avatar->height(), 57);
    // Still mirrored after the refit: the unturned span from -11 to 25, widened by the rocket,
    // reads as -25 to 11.
    EXPECT_EQ(avatar->image()->bounds(), (Rect{-25, -46, 36, 56}));
    EXPECT_EQ(avatar->image()->filter(), Filter(GlowFilter{}));
    EXPECT_FALSE(avatar->image()->touchable());
    // The listener above added a sprite during the announcement. The bubble is found only if it
    // was put on top again after that.
    EXPECT_TRUE(bubbleOf(*avatar));

    avatar->setFrame("JCKT", 1);
    avatar->draw();
    EXPECT_EQ(pixelOf(*avatar, 20), GREEN);
    EXPECT_EQ(pixelOf(*avatar, TOP_X), YELLOW);
    EXPECT_EQ(avatar->image()->texture()->toBitmap(), avatar->bitmap().pixels);
}

TEST_F(RasterAvatarTest, OfOverlappingRefitsTheNewestShowsAndEachIsAnnounced) {
    const auto user = girl({tee, shoes});
    const auto avatar = assemble(user);
    watchRefits(*avatar);

    // This removal leaves the worn list as it is for now, though no SHOE is left once everything
    // has settled.
    avatar->removeUserAssetByType("shoe");
    EXPECT_EQ(namesOf(user->avatar->userAssetsList), "tee shoes");
    avatar->addUserAsset(served("slow", "SHRT", {GREEN}));
    avatar->resetAvatar(-1, 3);
    avatar->addUserAsset(jacket);
    settle();

    // Four changes were started before any had arrived. All four are announced, yet at each the
    // jacket is on show; a GREEN would mean that the overtaken shirt came up.
    EXPECT_THAT(refits, ElementsAre(BLUE, BLUE, BLUE, BLUE));
    EXPECT_EQ(namesOf(user->avatar->userAssetsList), "jacket");
    // Comes from resetAvatar(-1, 3), so the newer refit for the jacket keeps that change instead
    // of undoing it.
    EXPECT_EQ(pixelOf(*avatar, FACE_X), BLUE);
    EXPECT_FALSE(avatar->hasItemType("SHOE"));
}

TEST_F(RasterAvatarTest, ASupersededRefitThatFinishesLastIsDiscarded) {
    const auto user = girl({tee});
    const auto avatar = assemble(user);
    watchRefits(*avatar);

    avatar->addUserAsset(jacket);
    // Nothing is fetched for an avatar whose addresses are refused, so this one is ready first.
    user->gender = "..";
    avatar->removeUserAssetByType("JCKT");
    settle();
    // Both refits are announced and both times the top is bare. A BLUE in second place would mean
    // that the older refit, finishing last, had replaced the newer one.
    EXPECT_THAT(refits, ElementsAre(0, 0));
}

TEST_F(RasterAvatarTest, ARefitAskedForBeforeTheFirstAssemblyFollowsIt) {
    const auto loader = service->addAvatar(girl({tee}));
    // Asked for before start(), and settled once in between, to show that the request waits for
    // the first assembly and is not lost or carried out without it.
    loader->avatar()->resetAvatar(-1, 3);
    settle();
    loader->start();
    settle();
    EXPECT_EQ(pixelOf(*loader->avatar(), FACE_X), BLUE);
}

TEST_F(RasterAvatarTest, ARefitWithNothingToDoLeavesTheAvatarUsable) {
    const auto avatar = assemble(girl({tee}));
    watchRefits(*avatar);
    // None of these three calls may start a refit, since loaded() would turn false and nothing
    // would arrive to set it again.
    avatar->removeUserAssetByType("EFFT");
    avatar->addUserAssetList({});
    avatar->addUserAssetList({item("cap", "ACCH")});
    EXPECT_TRUE(avatar->loaded());

    avatar->addUserAssetList({jacket});
    // Arrives while the refit for the jacket is under way and brings neither a second announcement
    // nor a RED top.
    avatar->addUserAssetList({tee});
    settle();
    EXPECT_THAT(refits, ElementsAre(BLUE));
}

TEST_F(RasterAvatarTest, AWalkGoesOnAfterARefitUnlessItEndedMeanwhileAndSoDoesTheBubble) {
    const auto avatar = assemble(girl({shoes}));
    avatar->moveStarted();
    // The walk was begun before the refit and is never restarted here, so the walking cell of the
    // shoes shows that it was carried over to the new picture.
    avatar->addUserAsset(tee);
    settle();
    runFrames(2);
    EXPECT_EQ(pixelOf(*avatar, SHOE_X), YELLOW);

    avatar->showChat("hello");
    avatar->addUserAsset(jacket);
    avatar->stopped();
    // Moves the clock past the bubble's six seconds while the refit is still pending. The walk
    // ended in the same gap, and neither may come back with the new picture.
    frameClock().advance(6);
    settle();
    runFrames(2);
    EXPECT_FALSE(avatar->isMoving());
    EXPECT_EQ(pixelOf(*avatar, SHOE_X), BLUE);
    EXPECT_FALSE(bubbleOf(*avatar)->visible());
}

TEST_F(RasterAvatarTest, ANotificationEffectTakesItselfOff) {
    const auto user = girl({tee, served("medal", "EFFT", {GREEN, BLUE})});
    const auto avatar = assemble(user);
    watchRefits(*avatar);
    // Nothing in the test removes the medal. A second of frames lets its effect finish, and the
    // single refit and the shorter list come from the avatar itself.
    runFor(1);
    EXPECT_EQ(refits.size(), 1);
    EXPECT_EQ(namesOf(user->avatar->userAssetsList), "tee");
}

TEST_F(RasterAvatarTest, TeardownLeavesOthersInertAndThePlayersOwnAlone) {
    const auto room = std::make_shared<Sprite>();
    const auto avatar = assemble(girl({tee}));
    room->addChild(avatar->avatar());
    // While the avatar is marked as the player's own, destroyReal() leaves it loaded.
    avatar->setIsSelf(true);
    avatar->destroyReal();
    EXPECT_TRUE(avatar->loaded());

    avatar->setIsSelf(false);
    // Starts a refit just before the teardown, so that its late arrival meets a destroyed avatar.
    // Tearing down twice and calling the avatar afterwards must change nothing either.
    avatar->resetAvatar(-1, 3);
    avatar->destroyReal();
    avatar->destroyReal();
    avatar->addUserAsset(jacket);
    avatar->moveStarted();
    avatar->animate(0);
    runFrames(4);
    EXPECT_EQ(room->numChildren(), 0);
    EXPECT_FALSE(avatar->loaded());
    EXPECT_TRUE(avatar->bitmap().pixels.isEmpty());
}

TEST_F(RasterAvatarTest, ACloneIsRegisteredForAsLongAsItIsHeldAndThenLeavesNothingBehind) {
    const auto user = girl({tee, shoes});
    // One avatar is built and released before counting, so that whatever loading the sheets leaves
    // in place is part of the baseline and does not pass for a leak of the clone.
    auto original = assemble(user);
    EXPECT_EQ(service->getAvatar("mia"), nullptr);
    original.reset();
    runFrames(1);
    const LiveCounts before = LiveCounts::now();
    const std::size_t tasksBefore = frameClock().taskCount();

    auto loader = service->cloneAvatar(user);
    auto clone = loader->avatar();
    EXPECT_EQ(service->loadAvatar(user), loader);
    // Gives up the test's hold on the loader as it starts. From here the held clone alone has to
    // keep the loading going and the registration alive.
    std::exchange(loader, nullptr)->start();
    auto second = service->cloneAvatar(user);
    settle();
    clone->addUserAsset(jacket);
    runFrames(4);
    EXPECT_EQ(namesOf(user->avatar->userAssetsList), "tee shoes");
    // The first clone is still the one found by name although a second was made, and its change of
    // clothes has not reached the user's own list.
    EXPECT_EQ(service->getAvatar("mia"), clone);
    EXPECT_TRUE(service->isAvatarLoaded("mia"));
    EXPECT_TRUE(service->remove(second));
    EXPECT_FALSE(service->remove(second));

    // The clone is let go with its bubble open and a refit pending, the hardest moment to leave no
    // object and no clock task behind.
    clone->showChat("bye");
    clone->addUserAsset(tee);
    clone.reset();
    second.reset();
    runFrames(2);
    EXPECT_EQ(service->getAvatar("mia"), nullptr);
    EXPECT_EQ(LiveCounts::now(), before);
    EXPECT_EQ(frameClock().taskCount(), tasksBefore);
}

TEST_F(RasterAvatarTest, AddItemRewritesTheCallersRecordAndSharesIt) {
    const auto user = girl({tee});
    const auto answer = service->addItem(jacket, user);
    EXPECT_NE(answer, user);
    // Only the outer record is new. The avatar inside is the caller's own, so the caller sees
    // jacket in place of tee as well.
    EXPECT_EQ(answer->avatar, user->avatar);
    EXPECT_THAT(user->avatar->userAssetsList, ElementsAre(jacket));
    EXPECT_EQ(service->getGroupByType("JCKT"), "TOP");
    EXPECT_EQ(service->getGroupByType("HAIR"), "");
}

TEST_F(RasterAvatarTest, ASavedLookHasNewRecordsOfTheSameItemsAndOnlyFbctKeepsItsData) {
    const auto card = item("card", "FBCT");
    card->data = "front";
    tee->data = "stripes";
    tee->id = 7;
    tee->purchaseType = 1;
    const auto user = girl({tee, nullptr, card});
    Avatar& own = *user->avatar;
    own.id = 11;
    own.catalogName = "spring";
    own.x = 5;
    own.gender = "female";
    own.eyeType = 3;
    own.skinTone = 2;

    // The avatar is never started: a look can be saved without any picture loaded. The null among
    // the three items is skipped, which leaves two, and position and catalogue name are not taken
    // over.
    const auto look = service->createAvatar(*service->addAvatar(user)->avatar());
    EXPECT_EQ(std::tuple(look->id, look->x, look->eyeType, look->skinTone), std::tuple(11, 0, 3, 2));
    EXPECT_EQ(look->gender, "female");
    EXPECT_FALSE(look->catalogName);
    ASSERT_EQ(look->userAssetsList.size(), 2);
    const UserAsset& worn = *look->userAssetsList[0];
    EXPECT_NE(&worn, tee.get());
    EXPECT_EQ(std::tuple(worn.id, worn.purchaseType, worn.asset), std::tuple(7, 1, tee->asset));
    EXPECT_EQ(worn.data, "");
    EXPECT_EQ(look->userAssetsList[1]->data, "front");
    EXPECT_EQ(look->userAssetsList[1]->asset, card->asset);
}

TEST_F(RasterAvatarTest, OnlyRegisteredClonesAreFoundOrRemoved) {
    const auto user = girl({tee});
    const auto own = service->addAvatar(user);
    // addAvatar() registers nothing, so there is nothing to remove. For the same reason
    // loadAvatar() makes a new loader at each of the calls below.
    EXPECT_FALSE(service->remove(own));
    const auto first = service->loadAvatar(user);
    EXPECT_NE(first, nullptr);
    EXPECT_NE(service->loadAvatar(user), first);
    EXPECT_EQ(service->getAvatar("mia"), nullptr);
}

TEST_F(RasterAvatarTest, AnAvatarIsMarkedAsTheWearersOwnAtOnceButUnmarkedOnlyWhenAssembled) {
    const auto loader = service->addAvatar(girl({tee}));
    const auto avatar = std::static_pointer_cast<RasterAvatar>(loader->avatar());
    loader->setIsSelf(true);
    // Unmarking is put off and not forgotten: the avatar stays the wearer's own until it has been
    // assembled.
    loader->setIsSelf(false);
    EXPECT_TRUE(avatar->isSelf());
    loader->start();
    settle();
    EXPECT_FALSE(avatar->isSelf());
}

TEST_F(RasterAvatarTest, APreviewLayersAnItemsCellsAndIsCropped) {
    // No builder is given for an eye decoration, nor for the crown, which is listed as a preview
    // exception, unless the second argument is true.
    EXPECT_EQ(service->getItemPreview(item("glitter", "EYED")), nullptr);
    EXPECT_EQ(service->getItemPreview(item("crown", "ACCH")), nullptr);
    EXPECT_NE(service->getItemPreview(item("crown", "ACCH"), true), nullptr);

    // Three cells, each 4 wide. Within its cell GREEN covers columns 1 and 2, RED 1 to 3 and BLUE
    // column 1. With cell 1 at the back, 0 in the middle and 2 in front, columns 1 to 3 read BLUE,
    // GREEN, RED, and cropping leaves just those three pixels.
    Bitmap picture(12, 4);
    picture.fillRect({1, 1, 2, 1}, GREEN);
    picture.fillRect({5, 1, 3, 1}, RED);
    picture.setPixel(9, 1, BLUE);
    const auto braids = item("braids", "HAR2");
    serve(*braids->asset->pathUrl, picture);

    std::vector<Bitmap::Pixels> previews;
    const auto startPreview = [&] {
        const auto builder = service->getItemPreview(braids);
        builder->addEventListener(
            RasterAvatarLoadingItemEvent::AVATAR_ITEM_LOADED, &owner, [&](const RasterAvatarLoadingItemEvent& event) {
                previews.push_back(static_cast<vg::Picture&>(*event.preview->childAt(0)).bitmap().toStraight());
            });
        // The test keeps no hold on the builder once this function returns, yet the preview still
        // has to arrive.
        builder->start();
    };
    startPreview();
    settle();
    // Not followed by settle(): with the sheet already loaded, the second preview is complete
    // before start() returns.
    startPreview();
    EXPECT_THAT(previews, ElementsAre(ElementsAre(BLUE, GREEN, RED), ElementsAre(BLUE, GREEN, RED)));
}

TEST_F(RasterAvatarTest, AnEyePreviewShowsTheSheetOfItsEyeTypeOverTheBackground) {
    const struct {
        std::string_view gender, name, sheetPath, interceptPath;
        std::uint32_t color;
    } cases[] = {
        {"f", "eyes-of-2", "/female/EYES/new-eyes-2.png", "/female/new-eyes-2.png", BLUE},
        {"male", "eye7", "/male/EYES/new-eyes-7.png", "/male/new-eyes-7.png", GREEN},
    };
    // The number that ends the name picks the sheet, and f as well as male is turned into the full
    // folder name. The intercept path is the same without the EYES folder.
    for (const auto& [gender, name, sheetPath, interceptPath, color] : cases) {
        const auto eyes = item(name, "EYES", gender);
        Bitmap eyeSheet(8, 30);
        eyeSheet.setPixel(1, 1, color);
        serve(sheetPath, eyeSheet);

        const auto builder = service->getItemPreview(eyes);
        // One cell, the whole sheet.
        builder->itemObject = std::make_shared<ItemDescription>();
        Bitmap shown;
        builder->addEventListener(RasterAvatarLoadingItemEvent::AVATAR_ITEM_LOADED, &owner,
                                  [&](const RasterAvatarLoadingItemEvent& event) {
                                      shown = static_cast<vg::Picture&>(*event.preview->childAt(0)).bitmap();
                                  });
        builder->start();
        settle();
        // The result is one row shorter than the 8 by 30 sheet, and the sheet's pixel at 1, 1
        // shows at 1, 0. The bounds still cover the full area because the background fills what
        // the sheet leaves clear.
        ASSERT_EQ(shown.opaqueBounds(), (IntRect{0, 0, 8, 29})) << name;
        EXPECT_EQ(shown.pixel(1, 0), color);
        EXPECT_EQ(shown.pixel(1, 24), RED);
        EXPECT_EQ(RasterAvatarLoadingItem::eyeIntercept(*eyes->asset), interceptPath);
    }
    EXPECT_EQ(RasterAvatarLoadingItem::eyeIntercept(*tee->asset), "");
}

} // namespace
} // namespace vesko
