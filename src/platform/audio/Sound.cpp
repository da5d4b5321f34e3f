#include "platform/audio/Sound.h"

#include "platform/audio/Mixer.h"

#include <SDL_mixer.h>

#include <utility>

namespace vesko {
namespace {

/// A file of a low bit rate is small and still decodes to gigabytes.
constexpr double LONGEST_SECONDS = 600;

/// Reads the bytes as they are needed, which decodes nothing yet.
std::shared_ptr<Mix_Music> openStream(std::string_view bytes) {
    SDL_RWops* file = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!file)
        return nullptr;
    // Asked to close the file itself, the mixer forgets to when the format is unknown.
    Mix_Music* stream = Mix_LoadMUSType_RW(file, bytes.starts_with("RIFF") ? MUS_WAV : MUS_MP3, SDL_FALSE);
    if (!stream) {
        SDL_RWclose(file);
        return nullptr;
    }
    return {stream, [file](Mix_Music* opened) {
                Mix_FreeMusic(opened);
                SDL_RWclose(file);
            }};
}

/// Tells the length without decoding.
double secondsOf(std::string_view bytes) {
    const auto stream = openStream(bytes);
    const double seconds = stream ? Mix_MusicDuration(stream.get()) : 0;
    return seconds > 0 && seconds <= LONGEST_SECONDS ? seconds : 0;
}

/// Touches nothing but the bytes and the mixer's format, so it may run on a thread of its own.
Mix_Chunk* decodeWhole(std::string_view bytes) {
    SDL_RWops* file = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!file)
        return nullptr;
    // Asked to close the file itself, the mixer forgets to when the format is unknown.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(file, SDL_FALSE);
    SDL_RWclose(file);
    return chunk;
}

} // namespace

std::shared_ptr<Sound> Sound::embedded(std::string name, std::string_view bytes) {
    auto sound = std::make_shared<Sound>(std::move(name));
    sound->_bytes = bytes;
    return sound;
}

std::shared_ptr<Sound> Sound::decode(std::string name, std::string_view bytes) {
    if (bytes.size() > MAX_FILE_SIZE || !mixer().open())
        return nullptr;
    auto sound = std::make_shared<Sound>(std::move(name));
    sound->_bytesOwned = bytes;
    sound->_bytes = sound->_bytesOwned;
    return sound->seconds() > 0 ? sound : nullptr;
}

double Sound::seconds() {
    if (!_seconds)
        _seconds = mixer().open() ? secondsOf(_bytes) : 0;
    return *_seconds;
}

Mix_Chunk* Sound::samples() {
    if (_samples || isDecoding() || seconds() == 0)
        return _samples.get();
    if (isKept()) {
        _samples.reset(decodeWhole(_bytes), Mix_FreeChunk);
        // Bytes that do not decode are not tried again.
        _seconds = _samples ? _seconds : 0;
    } else {
        _decoding = std::async(std::launch::async, decodeWhole, _bytes);
    }
    return _samples.get();
}

void Sound::collect(bool wait) {
    if (!isDecoding() || (!wait && _decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready))
        return;
    _samples.reset(_decoding.get(), Mix_FreeChunk);
    _seconds = _samples ? _seconds : 0;
}

Mix_Music* Sound::stream() {
    if (!_stream && !isKept())
        _stream = openStream(_bytes);
    return _stream.get();
}

void Sound::release() {
    if (!isKept()) {
        _samples.reset();
        _stream.reset();
    }
}

std::shared_ptr<SoundChannel> Sound::play(int plays, double volume) {
    return mixer().play(shared_from_this(), plays, volume);
}

} // namespace vesko
