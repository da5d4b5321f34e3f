#include "client/entity/User.h"
#include "client/net/LorvaneClient.h"
#include "common/GlobalConst.h"
#include "common/LorvaneConfig.h"
#include "common/util/MathUtil.h"
#include "module/Screens.h"
#include "module/world/WorldLayer.h"
#include "platform/core/FrameClock.h"
#include "rasteravatarmobile/anim/AnimationEvents.h"
#include "shell/IIDFone.h"
#include "shell/ScreenFactories.h"
#include "support/journey/WorldJourney.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <optional>

namespace vesko {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Walking : public WorldJourney {
protected:
    void SetUp() override {
        standIn.arriveAtEntries();
        enterWorld();
    }

    /// The points sent since the last call, as "x,y".
    std::vector<std::string> takeMoves() {
        std::vector<std::string> moves;
        for (const auto& move : standIn.received("rm.us.mv"))
            moves.push_back(move.attribute("x") + "," + move.attribute("y"));
        // Without this the next call would return the earlier moves again, and the exact lists the
        // tests expect would not hold.
        standIn.clearReceived();
        return moves;
    }

    static double scrollX() { return screens::worldLayer()->scrollX(); }
};

// The message carries the touched 731, while the avatar comes to rest at 730. Half a second in it
// is still under way near 620 and faces right, which is the flipped side; the later tap to its
// left turns it back.
TEST_F(Walking, ATapWalksAtAnEvenPaceAndTheEchoIsIgnored) {
    tap(731, 600);
    EXPECT_THAT(takeMoves(), ElementsAre("731,600")) << "the point touched, which the walk reaches over the floor";
    wait(0.5);
    EXPECT_NEAR(placeOf("mia").x, 620, 5);
    EXPECT_TRUE(avatarOf("mia")->isMoving() && avatarOf("mia")->isFlip());
    wait(0.55);
    EXPECT_EQ(placeOf("mia"), (Point{730, 600}));
    EXPECT_FALSE(avatarOf("mia")->isMoving());

    tap(600, 650);
    EXPECT_FALSE(avatarOf("mia")->isFlip());
}

TEST_F(Walking, TheSkyAndTheWallStopTheWalkAndTheServerIsToldWhere) {
    // Everyone else would otherwise see the avatar climb the building, or float in the sky.
    const Bitmap& floor = *screens::worldLayer()->moveBounds();
    // Both heights lie above the floor, so the walk goes straight up from x 500 and ends on the
    // last floor pixel: alpha above 0 there, 0 one pixel higher. The move sent must name that
    // pixel and not the tapped y.
    for (const double y : {120.0, 300.0}) {
        tap(500, y);
        wait(3);
        const Point stood = placeOf("mia");
        EXPECT_EQ(stood.x, 500);
        EXPECT_GT(floor.alphaAt(500, toInt(stood.y)), 0);
        EXPECT_EQ(floor.alphaAt(500, toInt(stood.y) - 1), 0) << "at the edge of the floor";
        EXPECT_THAT(takeMoves(), ElementsAre(fmt::format("500,{}", toInt(stood.y)))) << "a tap at y " << y;
        // Walking back gives the next height the same start, and draining the moves keeps this
        // walk out of its list.
        tap(500, 600);
        wait(3);
        takeMoves();
    }
}

// The press sends the first point, and while the finger stays down further reports follow about a
// second apart, hence three entries after 2.1 seconds. They name 700, where the walk ends, though
// the finger is at 701. Once it lifts, two more seconds must bring nothing.
TEST_F(Walking, AHeldFingerSteersAndReportsUntilItLifts) {
    down(400, 600);
    move(701, 600);
    wait(2.1);
    EXPECT_THAT(takeMoves(), ElementsAre("400,600", "700,600", "700,600"));
    up(701, 600);
    wait(2);
    EXPECT_THAT(takeMoves(), IsEmpty());

    // The avatar has nowhere to go from this press, so the report repeats the place where it
    // already stands.
    down(20, 750);
    wait(1.1);
    EXPECT_THAT(takeMoves(), ElementsAre("700,600")) << "the bottom edge walks nowhere, but is a press";

    // If the release were lost under the cover, the press would go on reporting during the two
    // seconds after the cover is gone.
    engine().showLoading();
    up(20, 750);
    tap(300, 600);
    engine().hideLoading();
    wait(2);
    EXPECT_THAT(takeMoves(), IsEmpty()) << "a release counts under the cover too, and a tap does not";
}

TEST_F(Walking, TheRoomScrollsInStepsAndTouchesFollowIt) {
    // A walk to 824 leaves the view alone and one to 901 moves it by 256 pixels. After one second
    // the scroll must be strictly between 0 and 256, which shows that it glides rather than jumps.
    tap(824, 600);
    wait(2);
    EXPECT_EQ(scrollX(), 0);
    tap(901, 600);
    wait(1);
    EXPECT_THAT(scrollX(), testing::AllOf(testing::Gt(0), testing::Lt(256)));
    wait(1);
    EXPECT_EQ(scrollX(), 256);
    shot("scrolled");

    takeMoves();
    // With the view at 256, screen x 150 is room x 150 + 256 = 406, and that is what must be sent.
    // Walking there brings the view back to 0.
    tap(150, 600);
    wait(5);
    EXPECT_THAT(takeMoves(), ElementsAre("406,600"));
    EXPECT_EQ(scrollX(), 0);
}

TEST_F(Walking, AChildWalksToEitherEndOfEveryWideRoomAndTheViewGoesAlong) {
    // Each tap goes to the farthest spot on the screen, that way, that a straight walk over the floor reaches from
    // where the avatar stands: a room whose props wall the floor off keeps the child, and the view, on one side.
    constexpr int GRID = 8;
    /// Below it, a tap may land on the controls.
    constexpr int LOWEST_TAP = 650;
    // Bounds the loop, so that a room whose end cannot be reached fails the check below instead of
    // running forever.
    constexpr int MOST_TAPS = 8;
    /// A walk this short gets nowhere.
    constexpr double STUCK = 4 * GRID;
    /// Pixels a second, and the seconds of a step of the view.
    constexpr double WALK_SPEED = 230;
    // Added to each walk's own time: 460 pixels take 460 / 230 = 2 seconds, so that tap is given 4
    // before the scroll is read again.
    constexpr double SCROLLING = 2;
    for (const auto& [room, picture] :
         {std::pair{GlobalConst::ROOM_GAMECENTER, "game-centre"}, {GlobalConst::ROOM_SHOP, "uptown"}}) {
        SCOPED_TRACE(room);
        // The fixture already starts in the Game Centre, so only the other room has to be
        // travelled to.
        if (room != GlobalConst::ROOM_GAMECENTER)
            goTo(room);
        // Fetched after the change of room, so that the layer and its floor belong to the room
        // being walked.
        const WorldLayer& layer = *screens::worldLayer();
        const Bitmap& floor = *layer.moveBounds();
        // Right comes first, and the way left then starts from wherever that walk ended.
        for (const int way : {1, -1}) {
            const double end = way > 0 ? layer.totalWidth() - LorvaneConfig::SCREEN_WIDTH : 0;
            for (int taps = 0; taps < MOST_TAPS && scrollX() != end; ++taps) {
                const Point from = placeOf("mia");
                // Where no tap gets much farther that way, as behind a prop, the child steps out to the front first.
                std::optional<Point> farthest;
                std::optional<Point> frontmost;
                for (int y = GRID; y <= std::min(LOWEST_TAP, floor.height()); y += GRID) {
                    for (int x = 0; x < LorvaneConfig::SCREEN_WIDTH; x += GRID) {
                        // The grid runs over the screen, but the floor and the avatar are in room
                        // coordinates, so the scroll is added here and taken off again for the
                        // tap.
                        const Point to{x + scrollX(), static_cast<double>(y)};
                        if (MathUtil::walkOverBitmap(from.x, from.y, to.x, to.y, floor).stopped)
                            continue;
                        // Multiplying by way lets one comparison serve both directions: going
                        // left, 100 against 200 gives -100 * -1 = 100, so 100 counts as farther.
                        // On a tie the first spot found stays, which is the higher one, as y grows
                        // outwards.
                        if (!farthest || (to.x - farthest->x) * way > 0)
                            farthest = to;
                        // The greatest y wins, and within one row the spot farther along the way.
                        if (!frontmost || to.y > frontmost->y ||
                            (to.y == frontmost->y && (to.x - frontmost->x) * way > 0))
                            frontmost = to;
                    }
                }
                // Going right from 500, a farthest spot at 520 gains only 20 pixels, less than the
                // 32 of STUCK, so this tap goes to the front instead and the next one searches
                // again from there.
                if (farthest && (farthest->x - from.x) * way < STUCK)
                    farthest = frontmost;
                // A fatal check, because the lines below dereference the point.
                ASSERT_TRUE(farthest) << "from " << from.x << ", " << from.y;
                tap(farthest->x - scrollX(), farthest->y);
                wait(distance(from, *farthest) / WALK_SPEED + SCROLLING);
            }
            EXPECT_EQ(scrollX(), end) << "the avatar got to " << placeOf("mia").x << ", " << placeOf("mia").y;
            shot(fmt::format("{}-walked-{}", picture, way > 0 ? "right" : "left"));
        }
    }
}

// The scroll is held between 0 and the room's end, 1024 here, and kept to whole pixels. The layer
// itself moves the opposite way, so its x is the negated scroll.
TEST_F(Walking, TheWindowStaysInsideTheRoom) {
    WorldLayer& room = *screens::worldLayer();
    for (const auto& [written, kept] : {std::pair{1500.0, 1024.0}, {-30, 0}, {300.4, 300}}) {
        room.setScrollX(written);
        EXPECT_EQ(room.scrollX(), kept);
        EXPECT_EQ(room.x(), -kept);
    }
}

TEST_F(Walking, ATapOnAnAvatarOpensItsPhoneUnlessAFingerIsDown) {
    // Stands in for the real phone and notes whose it was asked to show. The factory hands out
    // this same object each time, so the ids of successive openings gather in one list.
    struct Phone : IIDFone {
        void setUser(std::shared_ptr<User> user) override { shown.push_back(user->id.value_or("")); }
        void onHideIDFone(double) override {}
        void cancelOpening() override {}
        std::vector<std::string> shown;
    };
    const auto phone = std::make_shared<Phone>();
    screenFactories().idFone = [phone] { return phone; };
    meet("pip", {700, 600});

    // Both taps land 50 pixels above y 600, on the bodies and not at the feet. They open phones
    // and must send no move.
    tap(700, 550);
    tap(500, 550);
    EXPECT_THAT(phone->shown, ElementsAre("pip", "mia"));
    EXPECT_THAT(takeMoves(), IsEmpty());

    // With finger 0 held on the floor, finger 1 presses the very spot that opened pip's phone
    // before. Now it counts as a walk, so two moves are sent and the list of phones stays at two.
    down(400, 650, 0);
    down(700, 550, 1);
    EXPECT_THAT(takeMoves(), ElementsAre("400,650", "700,550"));
    EXPECT_EQ(phone->shown.size(), 2);
}

TEST_F(Walking, OthersWalkAsFarAsTheFloorGoesAndJumpWhileTheWorldIsInactive) {
    // As a client sends where it was touched: on the sky above the Game Centre's door.
    const Bitmap& floor = *screens::worldLayer()->moveBounds();
    const auto onTheFloor = [&floor](Point place) { return floor.alphaAt(toInt(place.x), toInt(place.y)) > 0; };
    auto pip = meet("pip", {700, 600});
    const double x = placeOf("pip").x;
    pip->walkTo(toInt(x), 140);
    wait(3);
    EXPECT_EQ(placeOf("pip").x, x);
    EXPECT_TRUE(onTheFloor(placeOf("pip")));
    EXPECT_FALSE(onTheFloor(placeOf("pip") + Point{0, -1})) << "at the edge of the floor";

    // While the cover is up, avatars are placed and not walked. The 400 or so pixels to x 300
    // would take well over a second on foot, so arriving within 0.1 shows the jump.
    engine().showLoading();
    pip->walkTo(300, 650);
    wait(0.1);
    const Point jumped = placeOf("pip");
    EXPECT_LT(distance(jumped, {300, 650}), 2.5) << "a pixel or two short of the point, as every walk on open floor";
    wait(2);
    EXPECT_EQ(placeOf("pip"), jumped);
    EXPECT_FALSE(avatarOf("pip")->isMoving());
    pip->walkTo(300, 100);
    wait(0.1);
    EXPECT_TRUE(onTheFloor(placeOf("pip"))) << "a jump ends on the floor too";

    // The extreme coordinates go once through the jump and once, with the cover gone, through the
    // walk. Distances between such points do not fit an int, yet pip must still end on the floor
    // and the screen must still draw.
    pip->walkTo(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    wait(0.1);
    engine().hideLoading();
    pip->walkTo(std::numeric_limits<int>::max(), std::numeric_limits<int>::min());
    wait(3);
    EXPECT_FALSE(picture().isEmpty());
    EXPECT_TRUE(onTheFloor(placeOf("pip")));
}

TEST_F(Walking, MovesThatComeTogetherWalkEachAvatarOnceTowardsTheLast) {
    // Until the next frame an avatar stands where it is, so the last of them alone decides where it walks.
    meet("pip", {700, 600});
    // Taken before the moves are pushed, since the one walk has to start here and not at a point
    // some earlier move asked for.
    const Point from = placeOf("pip");
    Object listener;
    int walks = 0;
    avatarOf("pip")->addEventListener(RasterAvatarEvent::MOVE_STARTED, &listener, [&walks] { ++walks; });
    for (int move = 0; move < 40; ++move) {
        // The first 39 moves scatter over the floor, the one numbered 38 going to 100 + 38 * 20 =
        // 860 and 560 + 2 * 60 = 680. Only the last aims at 300,100, so the final place tells
        // which move was followed.
        const int x = move == 39 ? 300 : 100 + move * 20;
        const int y = move == 39 ? 100 : 560 + move % 3 * 60;
        standIn.push(StandIn::Element("rm.us.mv").with("un", "pip").with("rn", "").with("x", x).with("y", y));
    }
    wait(FrameClock::FRAME);
    EXPECT_EQ(walks, 1);
    wait(3);
    EXPECT_EQ(placeOf("pip"), screens::worldLayer()->walkEnd(from, {300, 100})) << "as far as the floor goes";
    EXPECT_EQ(walks, 1);
}

TEST_F(Walking, AMoveThatWaitsForTheFrameIsDroppedOnlyWhenItsAvatarWentOrWasWalkedMeanwhile) {
    using Element = StandIn::Element;
    // In the same turn as the move from the server: the show walks a player at once, or the player leaves the room.
    std::string walkedAtOnce;
    std::string leavingAfter;
    Object listener;
    // Runs while the move is being heard, which is before the frame that would start the walk. The
    // two names above choose which case it acts for.
    engine().client()->addListener(ClientEvent::ROOM_USER_MOVED, &listener,
                                   [&](const std::string& userId, const std::string&, int, int) {
                                       if (userId == walkedAtOnce)
                                           screens::world()->setAvatarTargetPosition(500, 640, userId);
                                       if (userId == leavingAfter)
                                           engine().joinRoom(GlobalConst::ROOM_SHOP);
                                   });
    struct Case {
        const char* name;
        std::function<void(const std::string&)> meanwhile;
        // Whether the avatar shown under the name after one frame is walking; for a player who
        // left there is none, which counts as not walking.
        bool walks;
        /// Where the avatar shown under that name stands once it has walked.
        std::optional<Point> endsAt;
    };
    const std::vector<Case> cases{
        {"left", [&](const std::string& name) { standIn.push(Element("rm.lf.usr").with("id", name).with("rn", "")); },
         false},
        {"came back as a new avatar",
         [&](const std::string& name) {
             const Element look = standIn.server().findPlayer(name)->toElement();
             standIn.push(Element("ava.up").with("ri", GlobalConst::ROOM_GAMECENTER).wrap("usr", look));
         },
         false},
        {"walked at once", [&](const std::string& name) { walkedAtOnce = name; }, true, Point{500, 640}},
        // Only the player stops for another room: a move already heard is walked, as it would be at once.
        {"heard as the player leaves",
         [&](const std::string& name) {
             // Until the answer, the room and everyone in it stay.
             standIn.ignore("rm.jn");
             leavingAfter = name;
         },
         true},
    };
    // One name for each case, so that an avatar left over from one case cannot affect the next. A
    // new case needs a new name, or at() throws.
    const std::vector<std::string> names{"pip", "ann", "bob", "cat"};
    for (std::size_t index = 0; index < cases.size(); ++index) {
        const Case& each = cases[index];
        const std::string& name = names.at(index);
        meet(name, {700, 600});
        const auto before = avatarOf(name);
        // The move is pushed before meanwhile runs, yet the cases that set a name for the listener
        // still work, because the message is heard only during the wait.
        standIn.push(Element("rm.us.mv").with("un", name).with("rn", "").with("x", 300).with("y", 650));
        each.meanwhile(name);
        wait(FrameClock::FRAME);
        // The earlier avatar is held in before, so it can still be asked about after being
        // replaced or removed: the waiting move must not have set it walking.
        EXPECT_FALSE(before != avatarOf(name) && frameClock().isTweening(before.get())) << each.name;
        const auto now = avatarOf(name);
        EXPECT_EQ(now && frameClock().isTweening(now.get()), each.walks) << each.name;
        if (each.endsAt) {
            wait(3);
            EXPECT_EQ(placeOf(name), *each.endsAt) << each.name;
        }
    }
}

// At y 560 pip stands behind mia, and at 640 in front. A higher child index is drawn later and so
// on top; the waits leave time for the walk and the reordering.
TEST_F(Walking, WhoeverStandsLowerIsDrawnInFront) {
    auto pip = meet("pip", {520, 560});
    const auto isInFront = [] {
        const Sprite& layer = *find<Sprite>("room/avatars");
        return layer.childIndex(find("avatar_pip").get()) > layer.childIndex(find("avatar_mia").get());
    };
    wait(1.1);
    EXPECT_FALSE(isInFront());
    pip->walkTo(520, 640);
    wait(1.5);
    EXPECT_TRUE(isInFront());
}

} // namespace
} // namespace vesko
