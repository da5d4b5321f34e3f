#pragma once

#include <cstdint>
#include <memory>

namespace vesko {

class Sound;

/// One playing of a sound.
class SoundChannel {
public:
    SoundChannel(std::shared_ptr<Sound> sound, int plays);

    /// Harmless when it has already ended.
    void stop();
    /// Judged by the millisecond clock rather than by the device, so that it is the same with or without one.
    bool playing() const;

    double volume() const { return _volume; }
    /// From 0 to 1.
    void setVolume(double volume);

    const Sound& sound() const { return *_sound; }
    bool loops() const { return _plays > 1; }

private:
    friend class Mixer;

    static constexpr int NO_VOICE = -1;

    std::shared_ptr<Sound> _sound;
    int _plays;
    std::int64_t _startedAt;
    std::int64_t _endsAt;
    /// For the samples of its sound, which are being decoded.
    bool _waiting = false;
    /// Heard through the device's one stream rather than a voice.
    bool _streaming = false;
    /// How far the stream has been decoded, in rounds and seconds into the present one.
    int _streamedRounds = 0;
    double _streamedSeconds = 0;
    /// How much later than its start it was heard.
    std::int64_t _heardLate = 0;
    double _volume = 1;
    int _voice = NO_VOICE;
};

} // namespace vesko
