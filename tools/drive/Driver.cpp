/*
 * Advances the app frame by frame and feeds it input in between. Everything that lets time pass
 * ends in step, which runs one turn of the event loop, gives the peer its share of time, and then
 * settles the network before it books the cost and calls the hook. Inputs go to the runtime first
 * and then take a step, so their effect can be seen when the call returns. The frame's cost
 * gathers in _frame, to which both step and settle add through timed.
 */
#include "drive/Driver.h"

#include "drive/Scene.h"
#include "platform/bitmap/Png.h"
#include "platform/core/EventLoop.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Number.h"
#include "platform/window/FramePacer.h"
#include "platform/window/NativeOverlay.h"
#include "platform/window/Runtime.h"

#include <fmt/core.h>

#include <fstream>
#include <thread>

namespace vesko::drive {

namespace {

using namespace std::chrono_literals;

constexpr auto LONGEST_SETTLING = 20s;
constexpr auto SETTLING_PAUSE = 200us;
constexpr int AIMING_GRID = 9;

// Rounds to the nearest frame: 0.5 s is 30 frames, and less than half a frame is none at all.
int framesIn(double seconds) {
    return roundToInt(seconds / FrameClock::FRAME);
}

/// The middle of `area`, unless that misses the object: a container may have a hole there, and buttons overlap.
Point aimAt(const SceneNode& node, const Rect& area) {
    // Null for a native field, which the stage's hit test cannot find; its centre is taken
    // untested.
    const DisplayObject* object = node.object.get();
    const auto hits = [object](Point point) { return object->stage()->hitTest(point)->isWithin(*object); };
    if (!object || hits(area.center()))
        return area.center();

    // Tries the centres of a 9 by 9 grid, row by row from the top left. In an area 90 wide at x 0,
    // the columns lie at 5, 15, 25 and so on to 85.
    for (int cell = 0; cell < AIMING_GRID * AIMING_GRID; ++cell) {
        const Point point{area.x + area.width * (cell % AIMING_GRID + 0.5) / AIMING_GRID,
                          area.y + area.height * (cell / AIMING_GRID + 0.5) / AIMING_GRID};
        if (hits(point))
            return point;
    }
    return area.center();
}

} // namespace

template <class Work>
void Driver::timed(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    _frame += std::chrono::steady_clock::now() - start;
}

void Driver::step() {
    if (runtime().exited())
        return;
    // Cleared here and not in settle, as the turns taken while settling belong to the same frame.
    _frame = {};
    timed([this] { eventLoop().step(FrameClock::FRAME); });
    _peer(FrameClock::FRAME);
    settle();

    ++_cost.frames;
    _cost.total += _frame;
    // The frame is already counted, so longestFrame starts from 1; on a tie the earlier frame
    // stays.
    if (_frame > _cost.longest) {
        _cost.longest = _frame;
        _cost.longestFrame = _cost.frames;
    }
    // Comes after the cost is booked, so the time the hook takes is not charged to the app.
    if (_afterFrame)
        _afterFrame();
}

void Driver::wait(double seconds) {
    for (int left = framesIn(seconds); left > 0; --left)
        step();
}

void Driver::waitInRealTime(double seconds, double speed) {
    // Only the pause between frames shrinks with `speed`: at 2 a frame is due every 1/120 s, yet
    // the app is still told that 1/60 s has passed.
    FramePacer pacer(FrameClock::FRAME / speed);
    for (int left = framesIn(seconds); left > 0; --left) {
        pacer.awaitFrame();
        step();
    }
}

bool Driver::waitUntil(const std::function<bool()>& done, double seconds) {
    // `done` is asked before the first step and once more after the last, so 0 seconds is a plain
    // test without any frame.
    for (int left = framesIn(seconds); !done(); --left) {
        if (left <= 0)
            return false;
        step();
    }
    return true;
}

void Driver::touch(TouchPhase phase, Point point, int finger) {
    runtime().touch(finger, phase, point);
    step();
}

void Driver::tap(Point point) {
    touch(TouchPhase::Began, point);
    touch(TouchPhase::Ended, point);
}

std::optional<Failure> Driver::tap(std::string_view name) {
    const auto node = Scene().find(name);
    if (!node)
        return Failure{fmt::format("nothing visible is called '{}'", name)};
    // Only the part on the stage is aimed at, so that an object hanging over the edge is not
    // tapped outside it.
    const Rect area = node->box.intersection(runtime().stage().area());
    if (area.empty())
        return Failure{fmt::format("'{}' is not on the screen", name)};
    tap(aimAt(*node, area));
    return std::nullopt;
}

std::optional<Failure> Driver::type(std::string_view text) {
    if (!runtime().overlay().focus())
        return Failure{"no text field has the focus"};
    runtime().typeText(text);
    step();
    return std::nullopt;
}

void Driver::press(Key key) {
    runtime().pressKey(key);
    step();
}

void Driver::setActive(bool active) {
    runtime().setActive(active);
    step();
}

std::optional<Failure> Driver::shot(const std::filesystem::path& file) {
    const auto picture = runtime().capture();
    if (!picture)
        return Failure{picture.error()};
    std::ofstream stream(file, std::ios::binary);
    // The flush brings out a write error while it can still be reported; otherwise it would
    // surface only when the stream closes.
    if (!(stream << encodePng(*picture) << std::flush))
        return Failure{fmt::format("cannot write '{}'", file.string())};
    return std::nullopt;
}

void Driver::settle() {
    const auto deadline = std::chrono::steady_clock::now() + LONGEST_SETTLING;
    while (eventLoop().busy()) {
        // Once stalled, a later frame leaves at its first busy check instead of waiting out the
        // whole deadline again. The flag falls only when the loop is left because nothing is busy.
        _stalled = _stalled || std::chrono::steady_clock::now() > deadline;
        if (_stalled)
            return;
        timed([this] { eventLoop().poll(); });
        // No time passes for the peer here: it only serves what the poll may have sent, and the
        // next poll picks up the replies.
        _peer(0);
        if (eventLoop().busy())
            std::this_thread::sleep_for(SETTLING_PAUSE);
    }
    _stalled = false;
}

} // namespace vesko::drive
