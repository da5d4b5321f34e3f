#pragma once

#include "platform/core/Task.h"
#include "platform/gpu/Image.h"

#include <vector>

namespace vesko {

/// An image that shows its frames one after another. Frames count from 0.
///
/// It is made standing still. `play` puts it on the frame clock; `pause`, `stop`, `dispose` and its end take it off.
/// It sends `DisplayEvent::COMPLETE` each time its last frame is over.
class AnimatedClip : public Image {
public:
    AnimatedClip(std::shared_ptr<Texture> firstFrame, double fps);

    /// Without a duration, in seconds, the frame lasts 1 / fps.
    void addFrame(std::shared_ptr<Texture> texture, std::optional<double> duration = {});
    int numFrames() const { return static_cast<int>(_frames.size()); }
    double fps() const { return _fps; }
    /// Null, 0 and nothing for a frame that does not exist.
    std::shared_ptr<Texture> frameTexture(int frame) const;
    double frameDuration(int frame) const;
    void setFrameDuration(int frame, double seconds);

    int currentFrame() const { return _current; }
    /// A frame out of range means the nearest end.
    void setCurrentFrame(int frame);
    /// True at first.
    bool loop() const { return _loop; }
    void setLoop(bool loop) { _loop = loop; }

    void play();
    void pause() { _playing.cancel(); }
    /// Pauses, and goes back to frame 0.
    void stop();
    bool isPlaying() const { return _playing.active(); }

private:
    struct Frame {
        std::shared_ptr<Texture> texture;
        double duration;
    };

    bool hasFrame(int frame) const { return frame >= 0 && frame < numFrames(); }
    void advance(double seconds);

    std::vector<Frame> _frames;
    double _fps;
    int _current = 0;
    double _timeInFrame = 0;
    bool _loop = true;
    TaskHandle _playing;
};

} // namespace vesko
