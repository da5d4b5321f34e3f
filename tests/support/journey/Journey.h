#pragma once

#include "app/App.h"
#include "drive/Driver.h"
#include "drive/Scene.h"
#include "platform/bitmap/Bitmap.h"
#include "support/TempFolder.h"
#include "support/standin/StandIn.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace vesko {

/// The real app, offscreen, against the stand-in world: on stepped clocks and seeded chance, with a data folder of its
/// own. It is touched and typed at as a player would, and judged by what is on screen and on the wire.
///
///     launch();
///     ASSERT_TRUE(waitFor("loginBtn"));
///     tap("loginBtn");
///
/// Before `launch` the app's services exist and nothing runs, so a test can prepare both sides. The waits give an
/// assertion result that prints the scene when they fail; an input that cannot be made fails the test.
class Journey : public testing::Test {
protected:
    /// In the app's seconds.
    static constexpr double PATIENCE = 30;

    explicit Journey(Options options = {});

    /// Whatever the app passed over along the way fails the test.
    void TearDown() override;

    void launch();
    /// Ends the app, failing the test if the app passed over a fault. Only the data folder and the stand-in remain.
    void quit();
    /// Fails, listing them, when a handler or a listener has let out an exception that the app passed over since the
    /// last look.
    [[nodiscard]] static testing::AssertionResult noFaults();
    /// Ends the app and sets up a new one on the same data folder, ready for `launch`.
    void renewApp();

    /// Thrown by the next input, or by `reach`, once `stopped` is set, so that a journey cut short by the test goes no
    /// further: the screen it was on may have gone with whatever stopped it.
    struct Stopped : std::runtime_error {
        Stopped() : std::runtime_error("the journey was stopped") {}
    };
    bool stopped = false;

    void tap(std::string_view name);
    void tap(double x, double y);
    void down(double x, double y, int finger = 0) { touch(TouchPhase::Began, {x, y}, finger); }
    void move(double x, double y, int finger = 0) { touch(TouchPhase::Moved, {x, y}, finger); }
    void up(double x, double y, int finger = 0) { touch(TouchPhase::Ended, {x, y}, finger); }
    void type(std::string_view text);
    void press(Key key);
    void pause() { driver.setActive(false); }
    void resume() { driver.setActive(true); }

    void wait(double seconds) { driver.wait(seconds); }
    [[nodiscard]] testing::AssertionResult waitUntil(const std::function<bool()>& done, double seconds = PATIENCE);
    /// These three look ten times a second.
    [[nodiscard]] testing::AssertionResult waitFor(std::string_view name, double seconds = PATIENCE);
    [[nodiscard]] testing::AssertionResult waitUntilGone(std::string_view name, double seconds = PATIENCE);
    [[nodiscard]] testing::AssertionResult waitForText(std::string_view part, double seconds = PATIENCE);
    /// Until no download is on its way and what arrived has been put to use, however long a busy machine keeps the
    /// web server from answering. Frames run only between arrivals, so the app's clocks barely move.
    [[nodiscard]] testing::AssertionResult awaitDownloads();

    /// Names are as for `tap`: "btn_ok", or "PARENT/btn_ok".
    static bool sees(std::string_view name);
    static bool seesText(std::string_view part) { return drive::Scene().showsText(part); }
    /// Of the topmost visible object of that name; the test fails when there is none.
    static drive::SceneNode node(std::string_view name);
    static std::string textOf(std::string_view name) { return node(name).text; }
    static Rect boxOf(std::string_view name) { return node(name).box; }
    /// Null when nothing visible has that name, or when it is not a `T`.
    template <class T = DisplayObject>
    static std::shared_ptr<T> find(std::string_view name) {
        const auto found = drive::Scene().find(name);
        return found ? std::dynamic_pointer_cast<T>(found->object.lock()) : nullptr;
    }
    static std::string tree() { return drive::Scene().describe(); }
    /// What a step goes on to use. When nothing visible has that name, or it is not a `T`, the journey ends there.
    template <class T = DisplayObject>
    std::shared_ptr<T> reach(std::string_view name) const {
        auto found = find<T>(name);
        if (!found)
            cannotGoOn("nothing visible is called '" + std::string(name) + "' any more");
        return found;
    }
    /// Ends the journey at a step that finds what it needs gone: with `Stopped` once `stopped` is set, else with a
    /// `std::runtime_error` that says `why` and what is on screen.
    [[noreturn]] void cannotGoOn(const std::string& why) const;

    /// Draws a frame with the real renderer, which is slow: take one picture and read many pixels from it.
    static Bitmap picture();
    /// Writes `name`.png into the folder that the variable VESKO_SHOTS names; without it, does nothing.
    void shot(std::string_view name);

    TempFolder folder;
    StandIn standIn;
    drive::Driver driver;

private:
    void goOn() const;
    void touch(TouchPhase phase, Point point, int finger);
    testing::AssertionResult waitForScene(const std::function<bool()>& done, double seconds);

    Options _options;
    std::unique_ptr<App> _app;
};

} // namespace vesko
