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
/// How far ahead of the app's clock a stream may be decoded. A real device keeps to that clock; one that does not
/// (a silent stand-in, or the app held up) is made to wait, rather than decode what is never heard.
constexpr double STREAM_LEAD_SECONDS = 2;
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
    std::vector<std::shared_ptr<Sound>> played = collectDecoded(true);
    for (const auto& channel : _channels) {
        channel->stop();
        played.push_back(channel->_sound);
    }
    _channels.clear();
    // A stream needs the mixer to be let go of.
    releaseUnplayed(played);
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
    if (!_open)
        return;
    Mix_MasterVolume(roundToInt(_volume * MIX_MAX_VOLUME));
    for (const auto& channel : _channels)
        channel->setVolume(channel->_volume);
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
    _channels.push_back(channel);
    if (startStream(*channel))
        return channel;
    sound->samples();
    if (sound->isDecoding()) {
        channel->_waiting = true;
        if (std::ranges::find(_decoding, sound) == _decoding.end())
            _decoding.push_back(sound);
    } else {
        startVoice(*channel);
    }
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

bool Mixer::startStream(SoundChannel& channel) {
    if (std::ranges::any_of(_channels, [](const auto& other) { return other->_streaming; }))
        return false;
    Mix_Music* stream = channel._sound->stream();
    if (!stream)
        return false;
    // The stream takes its volume as it starts.
    channel._streaming = true;
    channel.setVolume(channel._volume);
    channel._streaming = Mix_PlayMusic(stream, channel._plays) == 0;
    channel._streamedRounds = 0;
    channel._streamedSeconds = 0;
    return channel._streaming;
}

void Mixer::paceStream(SoundChannel& channel) {
    const double seconds = Mix_GetMusicPosition(channel._sound->stream());
    if (seconds < 0)
        return;
    if (seconds < channel._streamedSeconds)
        ++channel._streamedRounds;
    channel._streamedSeconds = seconds;
    const double streamed = channel._streamedRounds * channel._sound->seconds() + seconds;
    const bool ahead = streamed > static_cast<double>(timers().now() - channel._startedAt) / 1000 + STREAM_LEAD_SECONDS;
    if (ahead && !Mix_PausedMusic())
        Mix_PauseMusic();
    else if (!ahead && Mix_PausedMusic())
        Mix_ResumeMusic();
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
        if (channel->_streaming)
            paceStream(*channel);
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
