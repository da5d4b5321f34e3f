#include "platform/audio/Mixer.h"

#include "platform/audio/Sound.h"
#include "platform/core/Number.h"
#include "platform/core/Services.h"
#include "platform/core/Timers.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace vesko {

namespace {

constexpr int VOICES = 32;
constexpr int BUFFER_SAMPLES = 1024;
/// The device runs a little behind our clock; a finished channel keeps its voice until its last samples are out.
constexpr std::int64_t TAIL_MS = 500;

bool openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (Mix_OpenAudioDevice(Mixer::SAMPLE_RATE, AUDIO_S16SYS, 2, BUFFER_SAMPLES, nullptr, 0) == 0)
        return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

/// Decoding needs an open device, so the one that swallows everything stands in.
bool openSilentDevice() {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    return openDevice();
}

} // namespace

Mixer::Mixer() {
    eventLoop().addPoller(this);
}

Mixer::~Mixer() {
    collectDecoded(true);
    for (const auto& channel : _channels)
        channel->stop();
    _channels.clear();
    if (_open) {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool Mixer::open() {
    if (!std::exchange(_tried, true)) {
        _open = openDevice() || openSilentDevice();
        if (_open)
            Mix_AllocateChannels(VOICES);
        setVolume(_volume);
    }
    return _open;
}

void Mixer::useAmbientMode() {
    SDL_SetHint(SDL_HINT_AUDIO_CATEGORY, "ambient");
}

void Mixer::setVolume(double volume) {
    _volume = volume > 0 ? std::min(volume, 1.0) : 0;
    if (_open)
        Mix_MasterVolume(roundToInt(_volume * MIX_MAX_VOLUME));
}

int Mixer::freeVoice() const {
    for (int voice = 0; voice < VOICES; ++voice) {
        if (std::ranges::none_of(_channels, [voice](const auto& channel) { return channel->_voice == voice; }))
            return voice;
    }
    return SoundChannel::NO_VOICE;
}

std::shared_ptr<SoundChannel> Mixer::play(const std::shared_ptr<Sound>& sound, int plays, double volume) {
    auto channel = std::make_shared<SoundChannel>(sound, plays);
    channel->setVolume(volume);
    sound->samples();
    if (sound->isDecoding()) {
        channel->_waiting = true;
        if (std::ranges::find(_decoding, sound) == _decoding.end())
            _decoding.push_back(sound);
    } else {
        startVoice(*channel);
    }
    _channels.push_back(channel);
    return channel;
}

void Mixer::startVoice(SoundChannel& channel) {
    channel._waiting = false;
    Mix_Chunk* samples = channel._sound->samples();
    if (!samples || (channel._voice = freeVoice()) == SoundChannel::NO_VOICE)
        return;
    channel._heardLate = timers().now() - channel._startedAt;
    channel.setVolume(channel._volume);
    Mix_PlayChannel(channel._voice, samples, channel._plays - 1);
}

std::vector<std::shared_ptr<Sound>> Mixer::collectDecoded(bool wait) {
    std::vector<std::shared_ptr<Sound>> decoded;
    for (const auto& sound : _decoding) {
        sound->collect(wait);
        if (!sound->isDecoding())
            decoded.push_back(sound);
    }
    std::erase_if(_decoding, [](const auto& sound) { return !sound->isDecoding(); });
    return decoded;
}

void Mixer::releaseUnplayed(const std::vector<std::shared_ptr<Sound>>& sounds) {
    for (const auto& sound : sounds) {
        if (std::ranges::none_of(_channels, [&sound](const auto& channel) { return channel->_sound == sound; }))
            sound->release();
    }
}

std::vector<std::shared_ptr<SoundChannel>> Mixer::playing() const {
    auto channels = _channels;
    std::erase_if(channels, [](const auto& channel) { return !channel->playing(); });
    return channels;
}

void Mixer::poll() {
    // What was stopped while it was being decoded is let go of at once.
    std::vector<std::shared_ptr<Sound>> ended = collectDecoded(false);
    for (const auto& channel : _channels) {
        // A tune whose decoding has not ended is heard as soon as it has, from its beginning.
        if (channel->_waiting && !channel->_sound->isDecoding())
            startVoice(*channel);
        if (timers().now() >= channel->_endsAt + channel->_heardLate + TAIL_MS)
            channel->stop();
        if (channel->_endsAt == 0)
            ended.push_back(channel->_sound);
    }
    std::erase_if(_channels, [](const auto& channel) { return channel->_endsAt == 0; });
    releaseUnplayed(ended);
}

Mixer& mixer() {
    return instance<Mixer>();
}

} // namespace vesko
