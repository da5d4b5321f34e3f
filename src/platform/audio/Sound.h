#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace vesko {

class SoundChannel;

/// An MP3 or WAV file. A short sound is decoded whole when it first plays, and kept. A tune is streamed: the device
/// decodes it as it plays, a little ahead of what is heard, and goes round to its beginning without a gap. The device
/// streams one tune at a time; a tune that starts while another streams is decoded whole, away from the frame, and is
/// heard the moment that is done. Either way a tune is let go of when nothing plays it.
class Sound : public std::enable_shared_from_this<Sound> {
public:
    /// Decoded, a file is some twenty times its size.
    static constexpr std::size_t MAX_FILE_SIZE = 8 << 20;
    /// Up to this length a sound decodes in a millisecond or two, and is kept decoded.
    static constexpr double LONGEST_KEPT_SECONDS = 5;

    /// Null when the bytes are corrupt or too many. The name only tells sounds apart in tests and reports.
    static std::shared_ptr<Sound> decode(std::string name, std::string_view bytes);
    /// For bytes that are linked into the program.
    static std::shared_ptr<Sound> embedded(std::string name, std::string_view bytes);

    explicit Sound(std::string name) : _name(std::move(name)) {}

    /// Plays from the beginning, `plays` times in a row (once at the least). Never null. The sound plays on when the
    /// channel is dropped.
    std::shared_ptr<SoundChannel> play(int plays = 1, double volume = 1);

    const std::string& name() const { return _name; }
    /// As the file tells it, without decoding it.
    double seconds();
    /// Whether its samples are in memory.
    bool isDecoded() const { return _samples != nullptr; }
    /// Whether it is open for streaming.
    bool isStreamed() const { return _stream != nullptr; }

private:
    friend class Mixer;

    bool isKept() { return seconds() <= LONGEST_KEPT_SECONDS; }
    /// The samples; for a tune, null while they are being decoded, which this starts.
    Mix_Chunk* samples();
    bool isDecoding() const { return _decoding.valid(); }
    /// Takes the samples of a decoding that has finished, or waits for it.
    void collect(bool wait);
    /// Opens a tune for streaming; null when it is no tune or does not open.
    Mix_Music* stream();
    /// Lets go of a tune's samples and stream, which its next play makes again.
    void release();

    std::string _name;
    std::string _bytesOwned;
    std::string_view _bytes;
    std::optional<double> _seconds;
    std::shared_ptr<Mix_Chunk> _samples;
    std::shared_ptr<Mix_Music> _stream;
    std::future<Mix_Chunk*> _decoding;
};

} // namespace vesko
