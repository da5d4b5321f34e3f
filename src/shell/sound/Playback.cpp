/*
 * Holds what is wanted, a sound and a state, apart from the channel that actually sounds. The
 * methods change the first and then open or close the second, so a sound supplied during a
 * suspension is only stored, and resume() starts it.
 */
#include "shell/sound/Playback.h"

#include "platform/audio/Sound.h"
#include "platform/audio/SoundChannel.h"

#include <utility>

namespace vesko {

Playback::Playback(std::shared_ptr<Sound> sound, int plays, double volume) : _plays(plays), _volume(volume) {
    supply(std::move(sound));
}

void Playback::supply(std::shared_ptr<Sound> sound) {
    _sound = std::move(sound);
    openChannel();
}

void Playback::setVolume(double volume) {
    _volume = volume;
    if (_channel)
        _channel->setVolume(volume);
}

void Playback::suspend() {
    // A stopped playback stays stopped, and no later resume() can revive it.
    if (_state == State::Running)
        _state = State::Suspended;
    closeChannel();
}

void Playback::resume() {
    if (_state == State::Suspended)
        _state = State::Running;
    openChannel();
}

void Playback::stop() {
    _state = State::Stopped;
    closeChannel();
}

void Playback::openChannel() {
    // With a channel already open nothing happens, so a repeated resume() does not sound twice.
    if (_sound && !_channel && _state == State::Running)
        _channel = _sound->play(_plays, _volume);
}

void Playback::closeChannel() {
    if (const auto channel = std::exchange(_channel, nullptr))
        channel->stop();
}

} // namespace vesko
