/*
 * Keeps the clock of one playing, and passes its stop and volume on to a mixer voice or the music
 * stream, whichever `Mixer` gave it.
 */
#include "platform/audio/SoundChannel.h"

#include "platform/audio/Mixer.h"
#include "platform/audio/Sound.h"
#include "platform/core/Number.h"
#include "platform/core/Timers.h"

#include <SDL_mixer.h>

namespace vesko {

// A sound of 1.5 seconds played twice ends 3000 ms after its start.
SoundChannel::SoundChannel(std::shared_ptr<Sound> sound, int plays)
    : _sound(std::move(sound)),
      _plays(std::max(plays, 1)),
      _startedAt(timers().now()),
      _endsAt(_startedAt + std::llround(_sound->seconds() * 1000 * _plays)) {}

void SoundChannel::stop() {
    if (_voice != NO_VOICE)
        Mix_HaltChannel(std::exchange(_voice, NO_VOICE));
    if (std::exchange(_streaming, false))
        Mix_HaltMusic();
    // Zero marks the channel as ended, and `Mixer::poll` drops it by that.
    _endsAt = 0;
    _waiting = false;
}

bool SoundChannel::playing() const {
    return timers().now() < _endsAt;
}

void SoundChannel::setVolume(double volume) {
    _volume = volume > 0 ? std::min(volume, 1.0) : 0;
    if (_voice != NO_VOICE)
        Mix_Volume(_voice, roundToInt(_volume * MIX_MAX_VOLUME));
    // The stream is mixed apart from the voices, and the mixer's volume does not reach it.
    if (_streaming)
        Mix_VolumeMusic(roundToInt(_volume * mixer().volume() * MIX_MAX_VOLUME));
}

} // namespace vesko
