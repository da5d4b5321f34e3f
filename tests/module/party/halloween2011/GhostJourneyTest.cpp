/*
 * Plays the ghost game from start to end through its host, with a simulated finger, and checks
 * winning, losing, retrying, quitting and what the window paints. open starts a game, play also
 * closes the instructions, and hunt then moves the finger from target to target until a condition
 * holds. The tests read and change the shared HalloweenGame2Config while the game runs, after
 * play, to bring a situation about quickly. What the host reports at the end of a game gathers in
 * heard.
 */
#include "drive/Driver.h"
#include "ghosts/GhostHost.h"
#include "module/party/halloween2011/game/HalloweenGame2Config.h"
#include "module/party/halloween2011/util/ModuleArt.h"
#include "platform/audio/Mixer.h"
#include "platform/gpu/TextureBase.h"
#include "platform/window/Runtime.h"
#include "support/AppTest.h"
#include "support/standin/StandIn.h"

#include <gmock/gmock.h>

namespace vesko::halloween {
namespace {

using testing::ElementsAre;

struct GhostJourney : AppTest {
    GhostJourney() {
        // The Runtime has to be provided before runtime() is used and before the host is made. Its
        // window has the size of the module's art, so that pictures of the two can be compared
        // pixel by pixel.
        services.provide(std::make_shared<Runtime>(ScreenSettings{"", ModuleArt::WIDTH, ModuleArt::HEIGHT}));
        EXPECT_FALSE(runtime().launch());
        host = std::make_shared<GhostHost>(Address(standIn.webUrl()));
        host->onGameOver.add(&owner, [this](std::string_view event, std::string_view module) {
            heard.push_back(std::string(event) + " " + std::string(module));
        });
    }

    // Fetches the game anew, because each start gives the host another one. The short wait lets
    // the first frames pass before a test touches anything.
    void open() {
        host->startGame();
        game = host->game();
        driver.wait(0.1);
    }

    void play() {
        open();
        click("instructionPanel", "closeButton");
    }

    // Takes a point in the art's coordinates and scales it to the runtime's stage: half of
    // ModuleArt::WIDTH becomes half of STAGE_WIDTH, whatever the two sizes are.
    void touch(TouchPhase phase, Point point) {
        driver.touch(phase, {point.x * Runtime::STAGE_WIDTH / ModuleArt::WIDTH,
                             point.y * Runtime::STAGE_HEIGHT / ModuleArt::HEIGHT});
    }

    // An empty panel name means a button of the game itself. The middle is taken in global
    // coordinates, so the click lands on the button wherever its panel stands.
    void click(std::string_view panel, std::string_view button) {
        const auto holder = panel.empty() ? game : game->childByName<vg::Container>(panel);
        const Point middle = holder->childByName(button)->boundsIn(nullptr).center();
        touch(TouchPhase::Began, middle);
        touch(TouchPhase::Ended, middle);
    }

    bool shows(std::string_view panel) const { return game->childByName(panel)->visible(); }
    bool ended() const { return shows("successPanel") || shows("failPanel"); }

    // Collects the objects of type T, or of a type derived from it, at any depth below the game.
    // The list is a snapshot, so it has to be asked for again after time has passed.
    template <class T>
    std::vector<std::shared_ptr<T>> all() const {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& object : game->descendants()) {
            if (auto match = std::dynamic_pointer_cast<T>(object))
                found.push_back(match);
        }
        return found;
    }

    /// With the finger down, hops from one target of that type to the next, and rests in the sky between them.
    bool hunt(std::string_view type, const std::function<bool()>& done) {
        constexpr Point SKY{400, 20};
        touch(TouchPhase::Began, SKY);
        // Gives up after 1500 looks of 0.05 seconds, which is 75 seconds of game time.
        for (int look = 0; look < 1500 && !done(); ++look) {
            Point aim = SKY;
            for (const auto& target : all<HalloweenGhost>()) {
                // A target that is already held is passed over, so the finger moves on and gathers
                // more. If several are free, the last one found is the aim.
                if (target->type == type && target->enabled && !target->hit())
                    aim = target->localToGlobal({});
            }
            touch(TouchPhase::Moved, aim);
            driver.wait(0.05);
        }
        // Asked once more, so that a condition met during the last wait still counts. The finger
        // stays down, which lets a test look at held ghosts; lift ends the touch.
        return done();
    }

    void lift() { touch(TouchPhase::Ended, {400, 20}); }

    void shot(std::string_view name) {
        // Pictures are written only if this variable names a folder; otherwise the call does
        // nothing.
        if (const char* shots = std::getenv("VESKO_SHOTS"))
            driver.shot(std::filesystem::path(shots) / (std::string(name) + ".png"));
    }

    // Members are destroyed in reverse order, so the server stays up until the fixture has let go
    // of the game and the host.
    StandIn standIn;
    drive::Driver driver;
    HalloweenGame2Config& config = HalloweenGame2Config::i();
    std::shared_ptr<GhostHost> host;
    std::shared_ptr<Halloween2011mg2> game;
    std::vector<std::string> heard;
};

TEST_F(GhostJourney, AFingerHeldThroughFourStagesWinsTheGame) {
    open();
    shot("ghosts-start");
    click("instructionPanel", "closeButton");

    // The game starts at stage 1, so stage 4 means that three have been cleared with a finger that
    // was not lifted in between.
    ASSERT_TRUE(hunt("GHOST", [&] { return config.stage == 4; }));
    lift();
    driver.wait(0.8);
    shot("ghosts-praise");
    driver.wait(1.4);
    shot("ghosts-stage");
    ASSERT_TRUE(driver.waitUntil([&] { return !all<HalloweenGhost>().empty(); }, 1));
    EXPECT_GE(all<HalloweenGhost>().size(), 11u) << "the fourth stage opens with a wave";

    const auto held = [&] { return std::ranges::count_if(all<HalloweenGhost>(), &HalloweenGhost::hit); };
    ASSERT_TRUE(hunt("GHOST", [&] { return held() == 3; }));
    shot("ghosts-beam");
    ASSERT_TRUE(hunt("GHOST", [&] { return config.stage == 5; }));
    lift();

    ASSERT_TRUE(driver.waitUntil([&] { return ended(); }, 30));
    shot("ghosts-win");
    // No heart is lost, because hunt aimed at ghosts and left the kids alone.
    EXPECT_EQ(config.life, 5);
    click("successPanel", "closeBtn");
    EXPECT_THAT(heard, ElementsAre("DMOD_FINISHED Halloween2011mg2"));
}

TEST_F(GhostJourney, TheWindowShowsTheGameAsItIsPlayed) {
    // The movie is painted again only when it has changed; one that has moved on unseen stays behind on the screen.
    const auto paintedAsItIs = [this] {
        Bitmap now(ModuleArt::WIDTH, ModuleArt::HEIGHT);
        host->view()->movie().draw(now, {}, vg::Quality::Fast);
        // The movie is drawn afresh into a picture of its own and compared with the pixels that
        // the view holds. If the view holds none, that counts as left behind.
        const Bitmap* painted = host->view()->texture()->base().heldPixels();
        return painted && *painted == now;
    };
    constexpr int LOOKED_AT_EVERY = 15;
    int frames = 0;
    int behind = 0;
    // Frames are drawn as the window draws them: only when something has changed since the frame that it shows.
    driver.setAfterFrame([&] {
        // Inside this function a failed ASSERT ends the work for one frame, not the test.
        ASSERT_FALSE(runtime().showFrame());
        if (++frames % LOOKED_AT_EVERY == 0)
            behind += paintedAsItIs() ? 0 : 1;
    });
    const auto shown = [] {
        // The window's picture must be taken before the full redraw is asked for; afterwards an
        // outdated one could no longer be told from a fresh one.
        Bitmap picture = runtime().shownPicture();
        runtime().redrawNextFrame();
        const auto whole = runtime().capture();
        EXPECT_TRUE(whole && *whole == picture) << "the window shows an older picture than the game's";
        return picture;
    };

    open();
    const Bitmap instructions = shown();
    click("instructionPanel", "closeButton");
    driver.wait(1);
    const Bitmap announcement = shown();
    driver.wait(2);
    const Bitmap play = shown();

    EXPECT_FALSE(announcement == instructions) << "Play! shows the stage";
    EXPECT_FALSE(play == announcement) << "the game goes on";
    // More than 150 frames with a look at every 15th make at least ten looks, so the zero below is
    // not the result of never having looked.
    EXPECT_GT(frames, 150);
    EXPECT_EQ(behind, 0) << "looks at a picture of the movie that it had left behind";
}

TEST_F(GhostJourney, WhileTheInstructionsWaitNothingIsPaintedOrDrawn) {
    int drawing = 0;
    driver.setAfterFrame([&] {
        const long drawn = runtime().framesDrawn();
        ASSERT_FALSE(runtime().showFrame());
        drawing += runtime().framesDrawn() > drawn ? 1 : 0;
    });
    open();
    driver.wait(1);
    // The first second belongs to the opening, whose frames are rightly drawn; the count starts
    // again for the two quiet seconds after it.
    drawing = 0;
    driver.wait(2);
    EXPECT_EQ(drawing, 0) << "frames drawn, each with the movie painted afresh";
}

TEST_F(GhostJourney, FiveCaughtKidsLoseTheGameAndARetryStartsAfresh) {
    play();
    config.trickerRate = 1;
    // Enough time that the kids end the game before the clock does, which the check for time left
    // over confirms.
    config.time = 60;
    ASSERT_TRUE(hunt("HUMAN", [&] { return ended(); }));
    lift();
    EXPECT_TRUE(shows("failPanel"));
    EXPECT_EQ(all<HalloweenGameUI>().front()->life(), 0);
    EXPECT_GT(config.time, 0);
    driver.wait(0.6);
    shot("ghosts-loss");

    click("failPanel", "yesBtn");
    driver.wait(1.6);
    const auto hud = all<HalloweenGameUI>().front();
    EXPECT_FALSE(ended());
    // The retry sets the changed time back as well: the display shows 20 again and not what is
    // left of the 60. Nothing is reported to the host, since the game has not ended for it.
    EXPECT_EQ(std::tuple(config.stage, hud->life(), hud->ghost(), hud->time()), std::tuple(1, 5, 5, 20));
    EXPECT_TRUE(heard.empty());
}

TEST_F(GhostJourney, TimeRunsOutAndAGhostZappedAfterwardsStartsNoStage) {
    play();
    // One ghost would clear the stage. With monsterhit at 25 against a stage time of 20, the
    // target falls to 0 only after the time has run out.
    config.target = 1;
    config.monsterhit = 25;
    ASSERT_TRUE(hunt("GHOST", [&] { return config.target == 0; }));
    // Time enough for a next stage to begin if the late ghost had started one.
    driver.wait(3);
    lift();

    EXPECT_TRUE(shows("failPanel"));
    EXPECT_EQ(config.stage, 1);
    click("failPanel", "noBtn");
    EXPECT_THAT(heard, ElementsAre("DMOD_END Halloween2011mg2"));
}

TEST_F(GhostJourney, AtMostFiveAreHeldAndLettingGoSparesThem) {
    play();
    // These values are larger than the 75 seconds that hunt can last, so meanwhile no ghost is
    // zapped or leaves and the clock does not run out. The target that is still 5 at the end
    // confirms it.
    config.monsterhit = config.monsterstay = config.time = 100;
    config.trickerRate = 0;
    hunt("GHOST", [&] { return all<HalloweenGhost>().size() == 9; });
    // Nine ghosts are there and the finger has tried them all, yet five is the limit. The check
    // must come before lift, which frees them.
    EXPECT_EQ(std::ranges::count_if(all<HalloweenGhost>(), &HalloweenGhost::hit), 5);
    EXPECT_EQ(all<vg::Lightning>().back()->color(), 0xFF1181u) << "the last colour, after nine seconds";

    lift();
    EXPECT_EQ(std::ranges::count_if(all<HalloweenGhost>(), &HalloweenGhost::hit), 0);
    EXPECT_EQ(all<vg::Lightning>().size(), 1u);
    EXPECT_EQ(config.target, 5);
}

TEST_F(GhostJourney, QuittingAtAnyMomentLeavesNothingRunning) {
    // Counted before the first game, as the number to which both rounds must return.
    const std::size_t idleTasks = frameClock().taskCount();
    // Half a second falls into the announcement of the stage, seven seconds into play.
    for (const double seconds : {0.5, 7.0}) {
        play();
        driver.wait(seconds);
        click("", "closeButton");

        const double timeLeft = config.time;
        driver.wait(1);
        EXPECT_EQ(config.time, timeLeft);
        EXPECT_EQ(frameClock().taskCount(), idleTasks);
        EXPECT_TRUE(mixer().playing().empty());
        // The fixture's own pointer is the last one; a higher count would mean that a listener or
        // a task still holds the closed game.
        EXPECT_EQ(game.use_count(), 1);
    }
    EXPECT_THAT(heard, ElementsAre("DMOD_END Halloween2011mg2", "DMOD_END Halloween2011mg2"));
}

TEST_F(GhostJourney, WithoutTheLevelFileThePlayerIsToldAndCanClose) {
    standIn.withhold("/r1/resource/cfg/");
    open();
    shot("ghosts-no-level");
    EXPECT_TRUE(game->childByName<vg::Container>("instructionPanel")->childByName("noGhosts")->visible());
    // This close button belongs to the game and not to the instruction panel, so there is a way
    // out although play cannot begin.
    click("", "closeButton");
    EXPECT_THAT(heard, ElementsAre("DMOD_END Halloween2011mg2"));
}

} // namespace
} // namespace vesko::halloween
