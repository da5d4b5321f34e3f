#include "platform/audio/Sound.h"

#include "platform/audio/Mixer.h"

#include <SDL_mixer.h>

#include <utility>

namespace vesko {
namespace {

/// A file of a low bit rate is small and still decodes to gigabytes.
constexpr double LONGEST_SECONDS = 600;

/// Opens the file as a stream, which tells its length without decoding it.
bool isShortEnough(std::string_view bytes) {
    SDL_RWops* file = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!file)
        return false;
    Mix_Music* stream = Mix_LoadMUSType_RW(file, bytes.starts_with("RIFF") ? MUS_WAV : MUS_MP3, SDL_FALSE);
    const double seconds = stream ? Mix_MusicDuration(stream) : 0;
    Mix_FreeMusic(stream);
    SDL_RWclose(file);
    return seconds > 0 && seconds <= LONGEST_SECONDS;
}

} // namespace

std::shared_ptr<Sound> Sound::embedded(std::string name, std::string_view bytes) {
    auto sound = std::make_shared<Sound>(std::move(name));
    sound->_undecoded = bytes;
    return sound;
}

std::shared_ptr<Sound> Sound::decode(std::string name, std::string_view bytes) {
    if (bytes.size() > MAX_FILE_SIZE || !mixer().open() || !isShortEnough(bytes))
        return nullptr;
    auto sound = embedded(std::move(name), bytes);
    return sound->seconds() > 0 ? sound : nullptr;
}

Mix_Chunk* Sound::samples() {
    const std::string_view bytes = std::exchange(_undecoded, {});
    if (!bytes.empty() && mixer().open()) {
        SDL_RWops* file = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        if (!file)
            return nullptr;
        // Asked to close the file itself, the mixer forgets to when the format is unknown.
        _samples.reset(Mix_LoadWAV_RW(file, SDL_FALSE), Mix_FreeChunk);
        SDL_RWclose(file);
    }
    return _samples.get();
}

double Sound::seconds() {
    const Mix_Chunk* chunk = samples();
    return chunk ? static_cast<double>(chunk->alen) / Mixer::BYTES_PER_SECOND : 0;
}

std::shared_ptr<SoundChannel> Sound::play(int plays, double volume) {
    return mixer().play(shared_from_this(), plays, volume);
}

} // namespace vesko
