/*
 * Puts a timeline on a frame in one of two ways. `show` clamps the number and hands the frame to
 * the tracks; `enter` does that and then runs the frame's actions, calling itself for a jump.
 * `gotoAndStop` uses the first way, `gotoAndPlay` and `advanceFrame` the second.
 */
#include "platform/vg/Clip.h"

namespace vesko::vg {
namespace {

/// Ends frames that jump to each other for ever.
constexpr int MAX_JUMPS = 16;

} // namespace

std::optional<int> Clip::frameOfLabel(std::string_view label) const {
    const auto found = _labels.find(label);
    return found == _labels.end() ? std::nullopt : std::optional(found->second);
}

std::vector<int> Clip::labelledFrames() const {
    std::vector<int> frames;
    for (const auto& [label, frame] : _labels) {
        frames.push_back(frame);
    }
    std::ranges::sort(frames);
    return frames;
}

void Clip::gotoAndStop(int frame) {
    stop();
    show(frame);
}

void Clip::gotoAndStop(std::string_view label) {
    if (const std::optional<int> frame = frameOfLabel(label)) {
        gotoAndStop(*frame);
    }
}

void Clip::gotoAndPlay(int frame) {
    play();
    enter(frame, MAX_JUMPS);
}

void Clip::gotoAndPlay(std::string_view label) {
    if (const std::optional<int> frame = frameOfLabel(label)) {
        gotoAndPlay(*frame);
    }
}

void Clip::advanceFrame() {
    if (_isPlaying && _totalFrames > 1) {
        // Wraps at the end: of 10 frames, 9 leads to 10, and 10 to 10 % 10 + 1 = 1.
        enter(_currentFrame % _totalFrames + 1, MAX_JUMPS);
    }
}

void Clip::show(int frame) {
    _currentFrame = std::clamp(frame, 1, _totalFrames);
    for (const Track& track : _tracks) {
        track.show(_currentFrame);
    }
}

void Clip::enter(int frame, int jumpsLeft) {
    const auto self = shared(this);
    show(frame);
    // Kept apart, as a jump or a listener can move `_currentFrame` during the loop; the rest of
    // this frame's actions still run.
    const int entered = _currentFrame;
    for (const Action& action : _actions) {
        if (action.frame != entered) {
            continue;
        }
        if (action.kind == Action::Kind::Emit) {
            dispatchEvent(EventKey<>{action.event});
        } else {
            // A `Goto` sets the clip playing too, even when no jumps are left.
            _isPlaying = action.kind != Action::Kind::Stop;
        }
        if (action.kind == Action::Kind::Goto && jumpsLeft > 0) {
            enter(action.targetFrame, jumpsLeft - 1);
        }
    }
}

} // namespace vesko::vg
