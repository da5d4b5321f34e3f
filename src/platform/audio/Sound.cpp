#include "platform/audio/Sound.h"

#include "platform/audio/Mixer.h"

#include <SDL_mixer.h>

#include <utility>

namespace vesko {

std::shared_ptr<Sound> Sound::embedded(std::string name, std::string_view bytes) {
    auto sound = std::make_shared<Sound>(std::move(name));
    sound->_undecoded = bytes;
    return sound;
}

std::shared_ptr<Sound> Sound::decode(std::string name, std::string_view bytes) {
    auto sound = embedded(std::move(name), bytes);
    return sound->seconds() > 0 ? sound : nullptr;
}

Mix_Chunk* Sound::samples() {
    const std::string_view bytes = std::exchange(_undecoded, {});
    if (!bytes.empty() && bytes.size() <= MAX_FILE_SIZE && mixer().open()) {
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
