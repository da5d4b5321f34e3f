/*
 * Turns the time that passes on the frame clock into steps through a list of textures. `play`
 * registers `advance` with the clock, and the handle it gets back is also the record of whether
 * the clip is playing. Each change of frame goes through `setCurrentFrame`, which restarts the
 * time within the frame.
 */
#include "platform/gpu/AnimatedClip.h"

#include "platform/core/FrameClock.h"

namespace vesko {

namespace {

/// A stored duration of nothing must not make a looping clip spin for ever.
constexpr double SHORTEST_FRAME = 0.001;
/// Durations are stored as rounded decimals; a frame that is over but for this much is over.
constexpr double SLACK = 1e-6;

} // namespace

// Frame 0 is added here and none is ever removed, so the clamp in `setCurrentFrame` has a valid
// range.
AnimatedClip::AnimatedClip(std::shared_ptr<Texture> firstFrame, double fps)
    : Image(firstFrame), _fps(fps > 0 ? fps : 1 / FrameClock::FRAME) {
    addFrame(std::move(firstFrame));
}

void AnimatedClip::addFrame(std::shared_ptr<Texture> texture, std::optional<double> duration) {
    _frames.push_back({std::move(texture), 0});
    setFrameDuration(numFrames() - 1, duration.value_or(1 / _fps));
}

std::shared_ptr<Texture> AnimatedClip::frameTexture(int frame) const {
    return hasFrame(frame) ? _frames[frame].texture : nullptr;
}

double AnimatedClip::frameDuration(int frame) const {
    return hasFrame(frame) ? _frames[frame].duration : 0;
}

void AnimatedClip::setFrameDuration(int frame, double seconds) {
    // Written so that a NaN, too, becomes the shortest duration.
    if (hasFrame(frame))
        _frames[frame].duration = seconds > SHORTEST_FRAME ? seconds : SHORTEST_FRAME;
}

void AnimatedClip::setCurrentFrame(int frame) {
    _current = std::clamp(frame, 0, numFrames() - 1);
    _timeInFrame = 0;
    setTexture(_frames[_current].texture);
}

void AnimatedClip::play() {
    if (!isPlaying())
        _playing = frameClock().addPerFrame(this, [this](double seconds) { advance(seconds); });
}

void AnimatedClip::stop() {
    pause();
    setCurrentFrame(0);
}

void AnimatedClip::advance(double seconds) {
    double time = _timeInFrame + seconds;
    bool completed = false;
    // At 10 frames a second, 0.25 s passes two frames and leaves 0.05 s for the third. `pause`
    // ends the loop at the last frame.
    while (isPlaying() && time + SLACK >= _frames[_current].duration) {
        time -= _frames[_current].duration;
        const bool last = _current == numFrames() - 1;
        completed = completed || last;
        if (last && !_loop)
            pause();
        else
            setCurrentFrame(last ? 0 : _current + 1);
    }
    _timeInFrame = time;
    // Sent once however many rounds were passed, and last, so that what a listener changes is not
    // overwritten here.
    if (completed)
        dispatchEvent(DisplayEvent::COMPLETE);
}

} // namespace vesko
