/*
 * Advances each effect's track through its frames and carries out what the frames ask of the
 * avatar. Outside calls about motions and walking start or stop tracks; `step` then moves the
 * running ones on and acts on a frame once when it is reached. A track's index and counter hold
 * its whole progress. The animation state is shared with the avatar's motion, so offsets and
 * redraw requests written here are seen there.
 */
#include "rasteravatarmobile/anim/EffectPlayer.h"

#include "platform/core/Number.h"

namespace vesko {
namespace {

using Const = RasterAvatarConst;

/// A shorter effect keeps a first frame without delay as its starting point.
constexpr int FEWEST_FRAMES_TO_SKIP_FIRST = 3;

} // namespace

// Null both for a stopped track and for one parked past its last frame, although the parked one
// still counts as running.
const MotionFrame* EffectPlayer::Track::frame() const {
    return running() && index < frameCount() ? &effect->frames[index] : nullptr;
}

// Resetting the counter marks the new frame as not yet acted on, which is what lets `play` carry
// it out.
void EffectPlayer::Track::goTo(int newIndex) {
    index = newIndex;
    counter = 0;
}

MotionList EffectPlayer::effects() const {
    MotionList list;
    for (const Track& track : _tracks)
        list.push_back(track.effect);
    return list;
}

void EffectPlayer::replace(const MotionList& effects) {
    _tracks.clear();
    for (const auto& effect : effects)
        _tracks.push_back({effect});
}

void EffectPlayer::start(const MotionList& effects) {
    replace(effects);
    for (Track& track : _tracks) {
        // An "ALWAYS" track is not set running here. Its alpha and hyper mode are copied at once,
        // and the speed is left alone.
        if (track.is(Const::ALWAYS)) {
            _avatar.alwaysEffect().bitmapAlpha = track.effect->always.bitmapAlpha;
            _avatar.alwaysEffect().hyperMode = track.effect->always.hyperMode;
        } else if (track.is(Const::LOOP) || track.is(Const::ONCE)) {
            // With three frames and a first delay of 0, the effect starts at index 1; with two
            // frames it starts at index 0.
            const bool skipsFirst =
                track.frameCount() >= FEWEST_FRAMES_TO_SKIP_FIRST && track.effect->frames.front().delay <= 0;
            track.goTo(skipsFirst ? 1 : 0);
        }
    }
}

void EffectPlayer::stopAll() {
    for (Track& track : _tracks)
        track.goTo(STOPPED);
}

// Restarts the effects of that name even if they are already running.
void EffectPlayer::motionStarted(std::string_view name) {
    for (Track& track : _tracks) {
        if (track.is(name))
            track.goTo(0);
        else if (track.is(Const::IDLE))
            track.goTo(STOPPED);
    }
}

void EffectPlayer::moveStarted() {
    for (Track& track : _tracks) {
        // A walk effect already running is left alone, so a repeated call does not throw it back
        // to its first frame.
        if (track.is(Const::MOVE) && !track.running())
            track.goTo(0);
    }
}

void EffectPlayer::moveStopped() {
    for (Track& track : _tracks) {
        // Without `terminate` the effect is not cut short but plays on through its remaining
        // frames.
        if (track.is(Const::MOVE) && track.effect->terminate)
            track.goTo(STOPPED);
    }
}

void EffectPlayer::updateIdle() {
    const bool idle = _state.isIdle();
    for (Track& track : _tracks) {
        // Acts only on a change, so calling this repeatedly does not restart a running idle
        // effect.
        if (track.is(Const::IDLE) && track.running() != idle)
            track.goTo(idle ? 0 : STOPPED);
    }
}

void EffectPlayer::step(int ticks) {
    // By position, because whoever hears of an effect's end may replace the list.
    for (std::size_t position = 0; position < _tracks.size(); ++position) {
        if (!_tracks[position].running() || isFrozen(_tracks[position]))
            continue;
        if (advance(_tracks[position], ticks))
            _avatar.onceEffectEnded();
        // Both tests are needed again, since the callback may have shortened the list and
        // `advance` may have stopped the track.
        if (position < _tracks.size() && _tracks[position].running())
            play(_tracks[position], ticks);
    }
}

std::set<std::string, std::less<>> EffectPlayer::runningWithTarget() const {
    std::set<std::string, std::less<>> names;
    for (const Track& track : _tracks) {
        if (track.running() && !track.effect->target.empty())
            names.insert(track.effect->name);
    }
    return names;
}

// While a set-cycling costume plays a motion, walk and idle effects keep their index and counter,
// and go on from there afterwards.
bool EffectPlayer::isFrozen(const Track& track) const {
    return _state.isPlaying && _avatar.circuling() && (track.is(Const::MOVE) || track.is(Const::IDLE));
}

bool EffectPlayer::startsOver(const Track& track) const {
    if (track.is(Const::LOOP) || track.is(Const::ONCE))
        return true;
    const std::string_view currentMove = _state.isMoving ? Const::MOVE : "STOP";
    return track.effect->repeat && (track.is(_state.currentMotion) || track.is(currentMove));
}

bool EffectPlayer::advance(Track& track, int ticks) {
    const MotionFrame* shown = track.frame();
    // With a delay of 2 and one tick per step, a frame is acted on in one step, held through the
    // next, and left in the third.
    if (shown && track.counter < shown->delay)
        return false;

    // Several ticks pass over frames without acting on them: 3 ticks at index 1 of 6 lead to index
    // 4. The limit makes `frameCount()` the one value that means the end.
    track.goTo(std::min(track.index + ticks, track.frameCount()));
    // An effect of a single frame stays parked past its end.
    if (track.index < track.frameCount() || track.frameCount() <= 1)
        return false;

    if (startsOver(track)) {
        track.goTo(0);
        return track.is(Const::ONCE);
    }
    // A walk ends on its last frame. If a slow display frame passed over that, the avatar would stand in mid-stride.
    if (track.is(Const::MOVE) && shown != &track.effect->frames.back())
        track.goTo(track.frameCount() - 1);
    else
        track.goTo(STOPPED);
    return false;
}

void EffectPlayer::play(Track& track, int ticks) {
    if (track.counter > 0) {
        track.counter += ticks;
        return;
    }
    const bool isIdleEffect = track.is(Const::IDLE);
    // The counter stays at 0, so an idle frame with a delay waits and is acted on once the walk
    // has stopped.
    if (isIdleEffect && _state.isMoving)
        return;

    track.counter = ticks;
    if (track.is(Const::ALWAYS))
        _avatar.alwaysEffect() = track.effect->always;
    else if (track.frame() && (!isIdleEffect || _state.isIdle()))
        act(*track.frame());
}

void EffectPlayer::act(const MotionFrame& frame) {
    for (const MotionFrame::Cue& cue : frame.cues) {
        if (cue.mode == MotionFrame::Cue::Mode::Sound)
            _avatar.playEffectSound(cue.media.path);
        else if (cue.media.path.empty())
            _avatar.resetBitmap(cue.media.target);
        else
            _avatar.drawSide(cue.media);
    }
    for (const MotionSet& set : frame.sets)
        apply(set);
    if (frame.scale)
        _avatar.reScale(frame.scale->x, frame.scale->y, frame.transition);
}

void EffectPlayer::apply(const MotionSet& set) {
    // This name addresses the whole picture, so only the redraw height changes and no item is
    // moved.
    if (set.name == Const::GALL) {
        _state.offsetY = set.offsetY;
        return;
    }
    if (set.name.empty())
        return;

    // The offset selects the look and the sprite the cell within it: sprite 2 at offset 12 gives
    // cell 14. Adding as `double` keeps the sum from overflowing an `int`.
    const double cell = static_cast<double>(set.sprite.value_or(0)) + _state.frameOffsets.current(set.name);
    _avatar.setFrame(set.name, toInt(cell), set.x, set.y);
    _state.needForRender = true;
    // Stepping after `setFrame` means the new offset shows only when the type is next set.
    if (set.offsetStep)
        _state.frameOffsets.step(set.name, set.offsetStep->increase, set.offsetStep->limit);
}

} // namespace vesko
