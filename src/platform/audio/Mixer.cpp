#include "platform/audio/Mixer.h"

#include "platform/audio/Sound.h"
#include "platform/core/Log.h"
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

// The sound library tells the terminal every step of its search for a card; the app says what it found itself.
void quietly(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char* /*format*/, ...) {
}

/// SDL loads the sound library when it needs it, and so does this: a machine without it has nothing to silence.
void silenceTheSoundLibrary() {
    using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetErrorHandler = int (*)(ErrorHandler);
    void* library = SDL_LoadObject("libasound.so.2");
    if (!library)
        return;
    if (const auto setHandler =
            reinterpret_cast<SetErrorHandler>(SDL_LoadFunction(library, "snd_lib_error_set_handler")))
        setHandler(quietly);
    // It stays loaded, as it must while its handler is ours.
}

bool openDevice() {
    silenceTheSoundLibrary();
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
    const bool opened = openDevice();
    // The next app in this process looks for a device again.
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    return opened;
}

} // namespace

Mixer::Mixer() {
    eventLoop().addPoller(this);
}

Mixer::~Mixer() {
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
        _open = openDevice();
        if (!_open) {
            logError("there is no sound device, so there will be no sound");
            _open = openSilentDevice();
        }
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
    if (sound->samples())
        channel->_voice = freeVoice();
    channel->setVolume(volume);
    if (channel->_voice != SoundChannel::NO_VOICE)
        Mix_PlayChannel(channel->_voice, sound->samples(), channel->_plays - 1);
    _channels.push_back(channel);
    return channel;
}

std::vector<std::shared_ptr<SoundChannel>> Mixer::playing() const {
    auto channels = _channels;
    std::erase_if(channels, [](const auto& channel) { return !channel->playing(); });
    return channels;
}

void Mixer::poll() {
    for (const auto& channel : _channels) {
        if (timers().now() >= channel->_endsAt + TAIL_MS)
            channel->stop();
    }
    std::erase_if(_channels, [](const auto& channel) { return channel->_endsAt == 0; });
}

Mixer& mixer() {
    return instance<Mixer>();
}

} // namespace vesko
