#include "platform/audio/Sound.h"

#include "platform/audio/Mixer.h"
#include "platform/core/Text.h"
#include "support/AppTest.h"

#include <SDL_mixer.h>

#include <chrono>
#include <fstream>
#include <mutex>
#include <thread>

namespace vesko {
namespace {

using namespace std::string_literals;

std::string littleEndian(std::uint32_t value) {
    return {static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
            static_cast<char>(value >> 24)};
}

/// 8-bit mono at 44100 Hz.
std::string wav(std::uint32_t samples, std::string data = {}) {
    data.resize(samples, '\x90');
    return "RIFF" + littleEndian(36 + samples) + "WAVEfmt \x10\0\0\0\x01\0\x01\0\x44\xAC\0\0\x44\xAC\0\0\x01\0\x08\0"s +
           "data" + littleEndian(samples) + data;
}

/// A tune whose every stretch differs from the others, so that a sample out of its place shows.
std::string rampTune() {
    std::string data(7 * 44100, '\0');
    for (std::size_t sample = 0; sample < data.size(); ++sample)
        data[sample] = static_cast<char>(1 + (sample * 7 + sample / 997) % 254);
    return wav(data.size(), data);
}

std::string fileBytes(const char* path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// What the device is sent, from the first sound on: it stays silent until a tune plays.
class Recording {
public:
    explicit Recording(std::size_t samples) : _wanted(samples) { Mix_SetPostMix(&Recording::record, this); }
    ~Recording() { Mix_SetPostMix(nullptr, nullptr); }

    /// Waits, on the device's own pace, for as many samples as were asked for.
    std::vector<std::int16_t> samples() {
        for (int wait = 0; wait < 120000; ++wait) {
            {
                const std::lock_guard lock(_mutex);
                if (_samples.size() >= _wanted)
                    return {_samples.begin(), _samples.begin() + static_cast<std::ptrdiff_t>(_wanted)};
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return {};
    }

private:
    static void SDLCALL record(void* self, Uint8* stream, int bytes) {
        auto& recording = *static_cast<Recording*>(self);
        const std::lock_guard lock(recording._mutex);
        const auto* samples = reinterpret_cast<const std::int16_t*>(stream);
        const auto* end = samples + bytes / 2;
        if (recording._samples.empty())
            samples = std::find_if(samples, end, [](std::int16_t sample) { return sample != 0; });
        if (recording._samples.size() < recording._wanted)
            recording._samples.insert(recording._samples.end(), samples, end);
    }

    std::mutex _mutex;
    std::vector<std::int16_t> _samples;
    std::size_t _wanted;
};

/// The samples of a whole decoding, from the first that is not silent.
std::vector<std::int16_t> decodedWhole(const std::string& bytes) {
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE);
    if (!chunk)
        return {};
    const auto* samples = reinterpret_cast<const std::int16_t*>(chunk->abuf);
    std::vector<std::int16_t> whole(samples, samples + chunk->alen / 2);
    Mix_FreeChunk(chunk);
    return whole;
}

/// Half a second.
const std::string WAV = wav(22050);
/// Long enough to be a tune, which is decoded away from the frame.
const std::string TUNE = wav(6 * 44100);

class Sounds : public AppTest {
protected:
    /// Runs frames until the decoding is done; how many that takes depends on the machine, what is heard does not. A
    /// frame takes next to no time here, so the patience is counted on the wall clock, generously for a busy machine.
    static void runUntilDecoded(Sound& sound) {
        const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!sound.isDecoded() && std::chrono::steady_clock::now() < patience) {
            runFrames(1);
            std::this_thread::yield();
        }
        ASSERT_TRUE(sound.isDecoded());
    }

    /// A device that takes the samples as fast as they come, so that a tune is heard in no time.
    static void openRacingDevice() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
        setenv("SDL_DISKAUDIODELAY", "0", 1);
        const auto opening = Sound::decode("opening", WAV);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_NE(opening, nullptr);
    }
};

TEST_F(Sounds, ATuneStreamsFromItsBeginningAtOnceAndIsLetGoOfWhenStopped) {
    const auto tune = Sound::embedded("tune", TUNE);
    const auto channel = tune->play(9999, 0.5);
    EXPECT_TRUE(channel->playing());
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    EXPECT_TRUE(tune->isStreamed());
    EXPECT_FALSE(tune->isDecoded());
    mixer().setVolume(0);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    mixer().setVolume(1);
    channel->setVolume(1);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
    // A device that keeps to the clock is never made to wait.
    runFor(1);
    EXPECT_FALSE(Mix_PausedMusic());

    // A second tune at once is decoded whole, and both are heard.
    const auto other = Sound::embedded("other", TUNE);
    const auto beside = other->play(9999);
    EXPECT_FALSE(other->isStreamed());
    runUntilDecoded(*other);
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_EQ(Mix_PlayingMusic(), 1);

    channel->stop();
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    runFrames(1);
    EXPECT_FALSE(tune->isStreamed());
    EXPECT_TRUE(other->isDecoded());

    // Started again, it streams once more, and stopped at once it is silent.
    tune->play(9999)->stop();
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    beside->stop();
    runFrames(1);
    EXPECT_FALSE(other->isDecoded());
    EXPECT_FALSE(tune->isStreamed());
}

TEST_F(Sounds, AStreamedTuneIsHeardAsItsWholeDecodingWithItsRoundsJoinedToTheSample) {
    openRacingDevice();

    for (const std::string& bytes : {fileBytes(VESKO_TEST_TUNE), rampTune()}) {
        std::vector<std::int16_t> whole = decodedWhole(bytes);
        const auto tune = Sound::embedded("tune", bytes);
        ASSERT_GT(tune->seconds(), Sound::LONGEST_KEPT_SECONDS);
        ASSERT_FALSE(whole.empty());
        const auto heard = std::ranges::find_if(whole, [](std::int16_t sample) { return sample != 0; });
        std::vector<std::int16_t> expected(heard, whole.end());
        expected.insert(expected.end(), whole.begin(), whole.end());
        // After its two rounds it is silent.
        expected.resize(expected.size() + 4096, 0);

        Recording recording(expected.size());
        const auto channel = tune->play(2);
        ASSERT_TRUE(tune->isStreamed());
        const std::vector<std::int16_t> samples = recording.samples();
        channel->stop();
        ASSERT_EQ(samples.size(), expected.size());
        const auto [mismatch, _] = std::ranges::mismatch(samples, expected);
        EXPECT_EQ(mismatch - samples.begin(), std::ssize(expected)) << "of " << whole.size() << " in a round";
    }
}

TEST_F(Sounds, AStreamWaitsForItsChannelsClockWhenTheDeviceRunsAhead) {
    openRacingDevice();
    const std::string bytes = fileBytes(VESKO_TEST_TUNE);
    const auto tune = Sound::embedded("tune", bytes);
    const auto channel = tune->play(9999);
    // Each frame the device races on further than the frame's own length.
    for (int frame = 0; frame < 3000 && !Mix_PausedMusic(); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        runFrames(1);
    }
    EXPECT_TRUE(Mix_PausedMusic());
    EXPECT_TRUE(channel->playing());
    // Once the clock has caught up, it goes on.
    for (int frame = 0; frame < 100000 && Mix_PausedMusic(); ++frame)
        runFrames(1);
    EXPECT_FALSE(Mix_PausedMusic());

    // Started again, it is heard from its beginning at once.
    channel->stop();
    const auto again = tune->play(9999);
    EXPECT_FALSE(Mix_PausedMusic());
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    again->stop();
}

TEST_F(Sounds, ATuneBesideAStreamedOneIsHeardOnceItIsDecodedAndLetGoOfWhenNothingPlaysIt) {
    const auto streamed = Sound::embedded("streamed", TUNE)->play(9999);
    const auto tune = Sound::embedded("tune", TUNE);
    EXPECT_DOUBLE_EQ(tune->seconds(), 6);
    const auto channel = tune->play(9999);
    EXPECT_TRUE(channel->playing());
    EXPECT_EQ(Mix_Playing(-1), 0);
    runUntilDecoded(*tune);
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_TRUE(channel->playing());

    channel->stop();
    runFrames(1);
    EXPECT_FALSE(tune->isDecoded());
    EXPECT_EQ(Mix_Playing(-1), 0);

    // Started and stopped again before it is heard, it is never heard.
    tune->play(9999)->stop();
    const auto again = tune->play(9999);
    runUntilDecoded(*tune);
    EXPECT_EQ(Mix_Playing(-1), 1);
    again->stop();
    EXPECT_EQ(Mix_Playing(-1), 0);

    // A short sound is kept, to be heard at once the next time.
    const auto effect = Sound::embedded("effect", WAV);
    effect->play();
    EXPECT_EQ(Mix_Playing(-1), 1);
    runFor(2);
    EXPECT_TRUE(effect->isDecoded());
}

TEST_F(Sounds, AChannelPlaysItsRepeatsAndThenGivesUpItsVoice) {
    const auto first = Sound::embedded("first", WAV)->play(2);
    runFor(0.9);
    EXPECT_TRUE(first->playing());
    runFor(1);
    EXPECT_TRUE(mixer().playing().empty());

    const auto second = Sound::decode("second", WAV)->play(9999, 0.5);
    first->setVolume(0);
    first->stop();
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
    second->stop();
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(Sounds, CorruptBytesAreNoSound) {
    for (const std::string& bytes : {""s, "ID3 is how an MP3 starts"s, "\xFF\xFB\x90\0"s, WAV.substr(0, 30)})
        EXPECT_EQ(Sound::decode("bad", bytes), nullptr);
    EXPECT_FALSE(Sound::embedded("bad", "nothing")->play()->playing());
}

TEST_F(Sounds, ASmallFileThatWouldPlayForHoursIsRefused) {
    for (const std::string& samplesPerSecond : {"\x20\0"s, "\x01\0"s, "\0\0"s}) {
        const std::string slow = replaceAll(WAV, "\x44\xAC", samplesPerSecond);
        EXPECT_EQ(Sound::decode("slow", slow), nullptr);
    }
}

TEST_F(Sounds, WithoutADeviceEverythingGoesOnInSilence) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    const auto sound = Sound::decode("tone", WAV);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->play()->playing());
}

TEST_F(Sounds, WithoutACardTheSoundLibraryKeepsQuietAndTheAppSaysSoOnce) {
    // A sound library that knows of no card, whatever this machine has.
    const auto noCards = folder.path() / "asound.conf";
    std::ofstream(noCards) << "# no cards\n";
    setenv("ALSA_CONFIG_PATH", noCards.c_str(), 1);
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    testing::internal::CaptureStderr();
    const auto first = Sound::decode("tone", WAV);
    const auto second = Sound::decode("tone", WAV);
    const std::string said = testing::internal::GetCapturedStderr();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    unsetenv("ALSA_CONFIG_PATH");

    EXPECT_EQ(said, "vesko: there is no sound device, so there will be no sound\n");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->play()->playing());
}

} // namespace
} // namespace vesko
