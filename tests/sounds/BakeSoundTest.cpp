/*
 * Runs the baking program as a separate process on small sources, then measures the MP3 that it
 * writes, or reads its error text. `bake` leaves both under fixed names in the test's own folder,
 * so a result has to be read before the next bake. `decoded` depends on the audio format that
 * `SetUp` opens.
 */
#include "support/TempFolder.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <span>
#include <sstream>

namespace vesko {
namespace {

using testing::HasSubstr;

constexpr int RATE = 44100;
constexpr double FULL_SCALE = 32768;
constexpr std::string_view SOUND_FONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";

/// Bars of two seconds each, on the vibraphone, which rings on after its note.
std::string tune(std::string_view settings, std::string_view bars) {
    // Four beats at 120 a minute last 4 * 60 / 120 = 2 seconds, which the expected lengths build
    // on.
    return fmt::format("{}\nX:1\nT:Test\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 11\n{}\n", settings, bars);
}

// The mean power in decibels against full scale: a steady 0.1 gives 10 * log10(0.01) = -20. Pure
// silence gives minus infinity, and an empty span gives no number.
double loudnessDb(std::span<const double> samples) {
    double energy = 0;
    for (double sample : samples) {
        energy += sample * sample;
    }
    return 10 * std::log10(energy / static_cast<double>(samples.size()));
}

class BakeSoundTest : public testing::Test {
protected:
    void SetUp() override {
        // The dummy driver needs no sound card, and has to be chosen before the device is opened.
        // Allowing no changes of format keeps the 16-bit stereo that `decoded` reads.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(Mix_OpenAudioDevice(RATE, AUDIO_S16SYS, 2, 1024, nullptr, 0), 0) << Mix_GetError();
    }

    void TearDown() override {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }

    std::string path(std::string_view name) const { return _folder.path() / name; }

    bool bake(std::string_view name, std::string_view source, std::string_view cache = "") {
        // The temporary stream closes at the end of this statement, so the source is complete on
        // disk before the program starts.
        std::ofstream(path(name)) << source;
        const std::string command = fmt::format("'{}' '{}' '{}' '{}' '{}' 2>'{}'", VESKO_BAKE_SOUND, path(name),
                                                path("out.mp3"), SOUND_FONT, cache, path("errors"));
        return std::system(command.c_str()) == 0;
    }

    std::string contents(std::string_view name) const {
        std::ostringstream text;
        text << std::ifstream(path(name), std::ios::binary).rdbuf();
        return text.str();
    }

    /// The left channel of the last result, as the client's decoder gives it.
    std::vector<double> decoded() const {
        std::vector<double> left;
        if (Mix_Chunk* chunk = Mix_LoadWAV(path("out.mp3").c_str())) {
            // `alen` counts bytes, two to a sample, and left and right alternate: 8 bytes are 4
            // samples and give 2 values. A file that fails to load gives an empty vector.
            const std::span samples(reinterpret_cast<const std::int16_t*>(chunk->abuf), chunk->alen / 2);
            for (std::size_t i = 0; i < samples.size(); i += 2) {
                left.push_back(samples[i] / FULL_SCALE);
            }
            Mix_FreeChunk(chunk);
        }
        return left;
    }

private:
    TempFolder _folder;
};

TEST_F(BakeSoundTest, ALoopHasItsWrittenLengthAndLoudnessAndItsTailRingsIntoItsStart) {
    ASSERT_TRUE(bake("Loop.abc", tune("% bake: loop", "z C E G | c G E [CEG] |"))) << contents("errors");

    const std::vector<double> samples = decoded();
    // Two bars are exactly 176400 samples; padding left over from the MP3 coding would show here.
    ASSERT_EQ(samples.size(), 4u * RATE);
    EXPECT_NEAR(loudnessDb(samples), -21, 1.5);
    // The tune opens with a rest, so whatever sounds there came from its end.
    EXPECT_GT(loudnessDb(std::span(samples).first(RATE / 20)), -35);
}

TEST_F(BakeSoundTest, RestsAtTheEndBelongToTheLoop) {
    // Cutting the silence off the end would leave 2.5 seconds instead of 4.
    ASSERT_TRUE(bake("Loop.abc", tune("% bake: loop", "C E G c | C z3 |"))) << contents("errors");
    EXPECT_EQ(decoded().size(), 4u * RATE);
}

// A phase of 25 percent starts the sine at its crest, and 100 whole cycles fill the second, so
// both ends should lie within 2 percent of the peak.
TEST_F(BakeSoundTest, ALoopJoinsWithoutATick) {
    // The join falls on the wave's crest, where a gap or a smeared edge shows most.
    ASSERT_TRUE(bake("Hum.sox", "# bake: loop\n# bake: seconds 1\nsynth 1 sine 100 0 25\n")) << contents("errors");

    const std::vector<double> samples = decoded();
    ASSERT_EQ(samples.size(), 1u * RATE);
    const double crest = std::ranges::max(samples);
    EXPECT_NEAR(samples.front(), crest, crest / 50);
    EXPECT_NEAR(samples.back(), crest, crest / 50);
}

TEST_F(BakeSoundTest, ASourceGivesTheSameBytesAndTheCacheFollowsItsChanges) {
    const struct {
        std::string name;
        std::string source;
        std::string changed;
    } cases[] = {
        {"Hiss.sox", "synth 0.2 whitenoise\n", "synth 0.2 pinknoise\n"},
        {"Ding.abc", tune("", "C E G c |"), tune("", "C F A c |")},
    };
    for (const auto& [name, source, changed] : cases) {
        // The first bake has no cache and the second starts an empty one, so equal bytes mean that
        // even the noise repeats. The third keeps the name and the cache but changes the text, so
        // an answer found by name alone would fail.
        ASSERT_TRUE(bake(name, source));
        const std::string first = contents("out.mp3");
        ASSERT_TRUE(bake(name, source, path("cache")));
        EXPECT_TRUE(contents("out.mp3") == first) << name;
        ASSERT_TRUE(bake(name, changed, path("cache")));
        EXPECT_FALSE(contents("out.mp3") == first) << name;
    }
}

TEST_F(BakeSoundTest, ABrokenSourceFailsWithItsNameAndTheReason) {
    const struct {
        std::string name;
        std::string source;
        std::string reason;
    } cases[] = {
        {"ShortBar.abc", tune("", "C E G c | C E G | C4 |"), "Bar 1 has 3"},
        {"Silent.abc", tune("", "z4 |"), "makes no sound"},
        {"Hurries.abc", tune("% bake: loop", "C4 | [Q:1/4=160] C4 |"), "one tempo"},
        {"Typo.abc", tune("% bake: lop", "C4 |"), "unknown setting \"lop\""},
        {"Unknown.sox", "synth 1 sine 100 wobble 3\n", "sox"},
        {"Empty.sox", "# Nothing yet.\n", "holds no layer"},
        {"Endless.sox", "# bake: loop\nsynth 1 sine 100\n", "needs its length"},
    };
    for (const auto& [name, source, reason] : cases) {
        EXPECT_FALSE(bake(name, source)) << name;
        EXPECT_THAT(contents("errors"), testing::AllOf(HasSubstr(name), HasSubstr(reason)));
        // Every bake in this test is meant to fail, so a file found here is output from a refused
        // source.
        EXPECT_FALSE(std::filesystem::exists(path("out.mp3"))) << name;
    }
}

} // namespace
} // namespace vesko
