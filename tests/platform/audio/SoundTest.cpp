#include "platform/audio/Sound.h"

#include "platform/audio/Mixer.h"
#include "platform/core/Text.h"
#include "support/AppTest.h"

#include <SDL_mixer.h>

#include <fstream>

namespace vesko {
namespace {

using namespace std::string_literals;

/// Half a second of 8-bit mono at 44100 Hz.
const std::string WAV = "RIFF\x46\x56\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x44\xAC\0\0\x44\xAC\0\0\x01\0\x08\0"
                        "data\x22\x56\0\0"s +
                        std::string(22050, '\x90');

using Sounds = AppTest;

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
