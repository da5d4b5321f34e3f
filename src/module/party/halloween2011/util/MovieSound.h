#pragma once

#include "platform/audio/Sound.h"
#include "platform/core/Services.h"

namespace vesko::halloween {

/// Plays the module's sounds under one volume of its own, so that silencing the module leaves the host alone.
class MovieSound {
public:
    static MovieSound& i() { return instance<MovieSound>(); }

    std::shared_ptr<SoundChannel> play(Sound& sound, int plays);

    double volume() const { return _volume; }
    void setVolume(double volume);
    void stopAll();

private:
    std::vector<std::shared_ptr<SoundChannel>> _channels;
    double _volume = 1;
};

} // namespace vesko::halloween
