#pragma once

#include <memory>

namespace vesko {

class Sound;
class SoundChannel;

/// One playing of a sound of a `SoundManager`. Unlike a channel it can wait for its sound to be downloaded, and rest
/// while the app is in the background; its volume lasts through both.
class Playback {
public:
    /// Starts at once, or, with a null sound, when that is supplied.
    Playback(std::shared_ptr<Sound> sound, int plays, double volume);

    void supply(std::shared_ptr<Sound> sound);
    void setVolume(double volume);

    void suspend();
    /// What was suspended starts again from its beginning.
    void resume();
    void stop();
    bool stopped() const { return _state == State::Stopped; }

private:
    enum class State { Running, Suspended, Stopped };

    void openChannel();
    void closeChannel();

    std::shared_ptr<Sound> _sound;
    std::shared_ptr<SoundChannel> _channel;
    int _plays;
    double _volume;
    State _state = State::Running;
};

} // namespace vesko
