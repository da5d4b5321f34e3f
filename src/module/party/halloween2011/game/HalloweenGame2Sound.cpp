/*
 * Plays the ghost game's effects and keeps hold of one channel, that of the zap loop, so that it
 * can be stopped. The other sounds are started and left to run out.
 */
#include "module/party/halloween2011/game/HalloweenGame2Sound.h"

#include "module/party/halloween2011/util/ModuleArt.h"
#include "module/party/halloween2011/util/MovieSound.h"
#include "module/party/halloween2011/util/UserSettings.h"
#include "platform/audio/SoundChannel.h"
#include "platform/core/Chance.h"

namespace vesko::halloween {

namespace {

constexpr int LOOP_PLAYS = 9999;

// The setting is read at each start, so switching sound off silences later sounds but not one
// already playing.
std::shared_ptr<SoundChannel> play(const std::shared_ptr<Sound>& sound, int plays = 1) {
    return sound && UserSettings::getInstance().soundEnabled() ? MovieSound::i().play(*sound, plays) : nullptr;
}

} // namespace

HalloweenGame2Sound::HalloweenGame2Sound()
    : _zap(ModuleArt::sound("ZapSound")),
      _kid(ModuleArt::sound("ZapKidSound")),
      _wind(ModuleArt::sound("RandomWind")),
      _ghost(ModuleArt::sound("RandomGhost")),
      _zapLoop(ModuleArt::sound("ZapLoopSound")) {}

void HalloweenGame2Sound::playZap() {
    play(_zap);
}

void HalloweenGame2Sound::playKid() {
    play(_kid);
}

void HalloweenGame2Sound::random() {
    play(chance().random() < 0.5 ? _wind : _ghost);
}

void HalloweenGame2Sound::startLoop() {
    // With no new channel, the earlier one is kept.
    if (auto channel = play(_zapLoop, LOOP_PLAYS))
        _loopChannel = std::move(channel);
}

// Does not ask the sound setting, so a loop can be stopped after sound is switched off.
void HalloweenGame2Sound::stopLoop() {
    if (_loopChannel)
        _loopChannel->stop();
}

} // namespace vesko::halloween
