#pragma once

#include <memory>
#include <string>
#include <string_view>

struct Mix_Chunk;

namespace vesko {

class SoundChannel;

/// An MP3 or WAV file, decoded whole, so that it starts at once and loops without a gap.
class Sound : public std::enable_shared_from_this<Sound> {
public:
    /// Decoded, a file is some twenty times its size.
    static constexpr std::size_t MAX_FILE_SIZE = 8 << 20;

    /// Null when the bytes are corrupt or too many. The name only tells sounds apart in tests and reports.
    static std::shared_ptr<Sound> decode(std::string name, std::string_view bytes);
    /// For bytes that are linked into the program: they are decoded when first played.
    static std::shared_ptr<Sound> embedded(std::string name, std::string_view bytes);

    explicit Sound(std::string name) : _name(std::move(name)) {}

    /// Plays from the beginning, `plays` times in a row (once at the least). Never null. The sound plays on when the
    /// channel is dropped.
    std::shared_ptr<SoundChannel> play(int plays = 1, double volume = 1);

    const std::string& name() const { return _name; }
    double seconds();

private:
    friend class Mixer;

    Mix_Chunk* samples();

    std::string _name;
    std::string_view _undecoded;
    std::shared_ptr<Mix_Chunk> _samples;
};

} // namespace vesko
