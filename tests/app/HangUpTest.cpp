#include "platform/core/Chance.h"
#include "platform/window/NativeOverlay.h"
#include "platform/window/NativeTextField.h"
#include "platform/window/Runtime.h"
#include "support/journey/ScreenTour.h"

namespace vesko {
namespace {

class HangUp : public ScreenTour {
protected:
    /// One of the ways a player goes, and how long it takes at most.
    struct Road {
        std::string_view name;
        double seconds;
        void (*walk)(HangUp& test);
    };

    static const std::vector<Road>& roads() {
        static const std::vector<Road> all{
            {"every screen", 40, [](HangUp& test) { test.enterWorld(), test.tour(); }},
            {"registration", 20, [](HangUp& test) { test.signUp(); }},
            {"word game", 25, [](HangUp& test) { test.playWords(); }},
            {"fashion show", 90, [](HangUp& test) { test.hostShow(); }},
        };
        return all;
    }

    /// The line goes dead after that many frames, wherever the player has got to by then. Between two connections,
    /// as between the login and the game server, there is no line to cut: it is cut as soon as there is one again.
    void hangUpAfter(int frames) {
        driver.setPeer([this, frames, seen = 0](double seconds) mutable {
            standIn.step(seconds);
            if (seconds > 0 && ++seen >= frames && !stopped && standIn.connectionCount() > 0) {
                standIn.hangUp();
                stopped = true;
            }
        });
    }

    /// The line goes dead in the frame in which `name` is first seen.
    void hangUpOnSeeing(std::string_view name) {
        driver.setPeer([this, name](double seconds) {
            standIn.step(seconds);
            if (!stopped && sees(name)) {
                standIn.hangUp();
                stopped = true;
            }
        });
    }

    /// From the landing page through the form into the world, under a name of its own.
    void signUp() {
        openLandingPage();
        tap("btnJoin");
        require(waitFor("slot2", 20));
        tap("slot2");
        const auto fill = [this](std::string_view field, std::string_view text) {
            tap(field);
            if (NativeTextField* focused = runtime().overlay().focus())
                focused->setText("");
            type(text);
        };
        fill("txt_name", "newkid" + std::to_string(++_newcomers));
        fill("txt_pw", "sunny42");
        fill("txt_pwc", "sunny42");
        fill("txt_email", "kid@example.com");
        tap(800, 650);
        require(waitUntil([] { return sees("btn_play"); }, 5));
        wait(1);
        tap("btn_play");
        waitInRoom();
    }

    /// Into the word game from the game centre, some seconds of play, and out through the pause.
    void playWords() {
        enterWorld();
        tap("btnPlayGames");
        for (const char* button : {"btnLexiq", "btnYes", "nextBtn", "startBtn"}) {
            require(waitFor(button, 10));
            tap(button);
        }
        for (int tapped = 0; tapped < 20; ++tapped) {
            wait(0.4);
            tap(300 + tapped % 4 * 110, 300 + tapped / 4 % 4 * 110);
        }
        tap("pauseButton");
        require(waitFor("btnQuit"));
        tap("btnQuit");
        waitInRoom();
    }

    /// Hosts a show with the stand-in's contestants, chooses the first theme, dresses, and leaves while they pose.
    void hostShow() {
        enterWorld();
        openShowLobby();
        startHostedShow();
        chooseFirstTheme();
        wait(45);
        tap("exitShowButton");
        require(waitFor("_yesButton"));
        tap("_yesButton");
        waitInRoom();
    }

private:
    int _newcomers = 0;
};

TEST_F(HangUp, AStepWhoseScreenWentWithTheLineEndsTheRoundThere) {
    enterWorld();
    openShowLobby();
    startHostedShow();
    hangUpOnSeeing("themeSelectionPanel");
    EXPECT_THROW(chooseFirstTheme(), Stopped);
    EXPECT_FALSE(sees("themeSelectionPanel"));
    EXPECT_THROW(type("hello"), Stopped);
    EXPECT_THROW(press(Key::Enter), Stopped);
}

TEST_F(HangUp, AtAnyMomentThePlayerLandsOnAWorkingLandingPageAndCanComeBack) {
    forEachSeed("hanging up", 45, [this](std::uint64_t seed) {
        Chance moment;
        moment.seed(seed);
        const Road& road = roads()[seed % roads().size()];
        const int frames = moment.between(1, static_cast<int>(road.seconds * 60));
        SCOPED_TRACE(testing::Message() << "on the way through " << road.name << ", the line goes dead after " << frames
                                        << " frames");
        hangUpAfter(frames);
        try {
            road.walk(*this);
        } catch (const std::exception&) {
            if (!stopped)
                throw;
        }
        if (!stopped) {
            standIn.hangUp();
            stopped = true;
        }
        wait(0.5);
        driver.setPeer([this](double seconds) { standIn.step(seconds); });
        stopped = false;

        try {
            // A line that the client had finished with, such as the login's once it has answered, takes nothing
            // with it: the client goes on to the game server. Then it is that line that goes dead.
            if (standIn.connectionCount() > 0) {
                waitInRoom();
                standIn.hangUp();
            }
            // Where the player was waiting for an answer, a panel says so once the patience has run out.
            require(
                waitUntil([] { return sees("messagePanel/btn") || (sees("btnLogin") && !sees("loadingCover")); }, 20));
            if (sees("messagePanel/btn")) {
                wait(0.5);
                tap("messagePanel/btn");
            }
            expectOnAWorkingLandingPage();
            EXPECT_EQ(standIn.connectionCount(), 0);
            enterWorld(LEO);
            EXPECT_TRUE(worldIsFree());
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    });
}

} // namespace
} // namespace vesko
