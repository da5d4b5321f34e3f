#pragma once

#include "platform/vg/Sprite.h"
#include "platform/vg/Track.h"

namespace vesko::vg {

/// A sprite with a timeline. Frames count from 1. It plays, looping, as a stage advances it.
class Clip : public Sprite {
public:
    struct Action {
        enum class Kind { Stop, Play, Goto, Emit };

        int frame;
        Kind kind;
        int targetFrame = 0; ///< Of `Goto`.
        std::string event; ///< Of `Emit`: dispatched on the clip, without data.
    };

    explicit Clip(int totalFrames = 1) : _totalFrames(std::max(totalFrames, 1)) {}

    int totalFrames() const { return _totalFrames; }
    int currentFrame() const { return _currentFrame; }
    bool isPlaying() const { return _isPlaying; }
    std::optional<int> frameOfLabel(std::string_view label) const;
    /// In timeline order.
    std::vector<int> labelledFrames() const;

    void play() { _isPlaying = true; }
    void stop() { _isPlaying = false; }
    /// Only shows the frame, without its actions. A number out of range is the nearest frame; an unknown label is
    /// ignored.
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);
    /// Shows the frame, runs its actions and plays on.
    void gotoAndPlay(int frame);
    void gotoAndPlay(std::string_view label);
    /// Moves a playing clip on by one frame. Clips inside it are not moved.
    void advanceFrame();

    void addLabel(std::string_view label, int frame) { _labels[std::string(label)] = frame; }
    void addAction(Action action) { _actions.push_back(std::move(action)); }
    void addTrack(Track track) { _tracks.push_back(std::move(track)); }

private:
    void show(int frame);
    void enter(int frame, int jumpsLeft);

    int _totalFrames;
    int _currentFrame = 1;
    bool _isPlaying = true;
    std::map<std::string, int, std::less<>> _labels;
    std::vector<Action> _actions;
    std::vector<Track> _tracks;
};

} // namespace vesko::vg
