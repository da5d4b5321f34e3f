#pragma once

#include "platform/audio/SoundChannel.h"
#include "platform/core/EventLoop.h"

namespace vesko {

/// The sound device, opened on first use. Without one everything works as usual, in silence.
class Mixer final : public Poller {
public:
    static constexpr int SAMPLE_RATE = 44100;
    static constexpr int BYTES_PER_SECOND = SAMPLE_RATE * 2 * sizeof(std::int16_t);

    Mixer();
    ~Mixer() override;

    /// The app's sound accompanies other sound on the device, and obeys its mute switch.
    void useAmbientMode();

    /// Scales every channel: 0 silences, 1 plays fully.
    double volume() const { return _volume; }
    void setVolume(double volume);

    /// What can be heard now, oldest first.
    std::vector<std::shared_ptr<SoundChannel>> playing() const;

    void poll() override;

private:
    friend class Sound;

    bool open();
    std::shared_ptr<SoundChannel> play(const std::shared_ptr<Sound>& sound, int plays, double volume);
    void startVoice(SoundChannel& channel);
    /// Whether the channel is heard through the stream, which is free.
    bool startStream(SoundChannel& channel);
    /// Keeps the stream's decoding a little ahead of where the channel's clock says the tune is.
    void paceStream(SoundChannel& channel);
    int freeVoice() const;
    /// The sounds whose decoding has ended.
    std::vector<std::shared_ptr<Sound>> collectDecoded(bool wait);
    void releaseUnplayed(const std::vector<std::shared_ptr<Sound>>& sounds);

    std::vector<std::shared_ptr<SoundChannel>> _channels;
    /// Sounds whose samples are being decoded; their bytes stay until it is done.
    std::vector<std::shared_ptr<Sound>> _decoding;
    double _volume = 1;
    bool _tried = false;
    bool _open = false;
};

Mixer& mixer();

} // namespace vesko
