/*
 * Remembers the channels it starts, so that a change of volume or a stop reaches sounds already
 * playing.
 */
#include "module/party/halloween2011/util/MovieSound.h"

#include "platform/audio/SoundChannel.h"

namespace vesko::halloween {

std::shared_ptr<SoundChannel> MovieSound::play(Sound& sound, int plays) {
    // Finished channels are dropped at the next play, which keeps the list from growing with every
    // sound.
    std::erase_if(_channels, [](const auto& channel) { return !channel->playing(); });
    return _channels.emplace_back(sound.play(plays, _volume));
}

void MovieSound::setVolume(double volume) {
    _volume = volume;
    for (const auto& channel : _channels)
        channel->setVolume(volume);
}

void MovieSound::stopAll() {
    for (const auto& channel : _channels)
        channel->stop();
    _channels.clear();
}

} // namespace vesko::halloween
