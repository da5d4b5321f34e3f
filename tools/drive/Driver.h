#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Result.h"
#include "platform/gpu/Touch.h"
#include "platform/window/Key.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <utility>

namespace vesko::drive {

/// Plays the running app as a player would, a frame of 1/60 s at a time. Nothing is drawn unless a picture is asked
/// for. After each frame it lets the network settle, so that replies and downloads seem to take no time.
///
/// Every input is followed by one frame.
class Driver {
public:
    /// A server in this process: it is called with the seconds that have passed, often 0, and serves what has come.
    void setPeer(std::function<void(double)> peer) { _peer = std::move(peer); }
    /// Called at the end of every frame, once the network has settled.
    void setAfterFrame(std::function<void()> call) { _afterFrame = std::move(call); }

    void step();
    /// As fast as the machine allows.
    void wait(double seconds);
    /// In real time, or `speed` times faster: for a server that keeps its own clock.
    void waitInRealTime(double seconds, double speed);
    /// Steps until `done`, for at most `seconds`; false if that was not enough.
    bool waitUntil(const std::function<bool()>& done, double seconds);

    void touch(TouchPhase phase, Point point, int finger = 0);
    void tap(Point point);
    /// The topmost visible object or native field of that name. Whatever covers it gets the tap, as in real life.
    std::optional<Failure> tap(std::string_view name);
    /// Fails when no native field has the focus.
    std::optional<Failure> type(std::string_view text);
    void press(Key key);
    /// To the background, and back.
    void setActive(bool active);

    std::optional<Failure> shot(const std::filesystem::path& file);

    /// The app's own work in the frames since the last call: its turns of the loop and its handling of what came in,
    /// measured on the wall clock; a server in this process is not counted.
    struct FrameCost {
        int frames = 0;
        std::chrono::nanoseconds longest{};
        int longestFrame = 0;
        std::chrono::nanoseconds total{};
    };
    FrameCost takeFrameCost() { return std::exchange(_cost, FrameCost{}); }

private:
    void settle();
    /// Runs `work` on the wall clock, as part of the frame under way.
    template <class Work>
    void timed(Work work);

    FrameCost _cost;
    std::chrono::nanoseconds _frame{};

    std::function<void(double)> _peer = [](double) {};
    std::function<void()> _afterFrame;
    /// Something never finished; it is not waited for again until the network has been quiet.
    bool _stalled = false;
};

} // namespace vesko::drive
