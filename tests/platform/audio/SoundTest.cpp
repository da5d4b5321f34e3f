#include "platform/audio/Sound.h"

#include "platform/audio/Mixer.h"
#include "platform/core/Text.h"
#include "support/AppTest.h"

#include <SDL_mixer.h>

namespace vesko {
namespace {

using namespace std::string_literals;

std::string littleEndian(std::uint32_t value) {
    return {static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
            static_cast<char>(value >> 24)};
}

/// 8-bit mono at 44100 Hz.
std::string wav(std::uint32_t samples) {
    return "RIFF" + littleEndian(36 + samples) + "WAVEfmt \x10\0\0\0\x01\0\x01\0\x44\xAC\0\0\x44\xAC\0\0\x01\0\x08\0"s +
           "data" + littleEndian(samples) + std::string(samples, '\x90');
}

/// Half a second.
const std::string WAV = wav(22050);
/// Long enough to be a tune, which is decoded away from the frame.
const std::string TUNE = wav(6 * 44100);

class Sounds : public AppTest {
protected:
    /// Runs frames until the decoding is done; how many that takes depends on the machine, what is heard does not.
    static void runUntilDecoded(Sound& sound) {
        for (int frame = 0; frame < 100000 && !sound.isDecoded(); ++frame)
            runFrames(1);
        ASSERT_TRUE(sound.isDecoded());
    }
};

TEST_F(Sounds, ATuneIsHeardOnceItIsDecodedAndLetGoOfWhenNothingPlaysIt) {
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

} // namespace
} // namespace vesko
