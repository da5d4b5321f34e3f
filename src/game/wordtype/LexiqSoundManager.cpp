/*
 * Plays one music track through a single channel, with effects beside it. The name, the sound and
 * the channel of the track are held apart, so that a track can be chosen while no channel is open.
 * cache loads sounds and listens for the app's pause and resume; shutDown undoes both, so cache
 * has to run again before the next game follows those events.
 */
#include "game/wordtype/LexiqSoundManager.h"

#include "common/EventType.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/Sound.h"
#include "platform/core/Services.h"
#include "platform/window/Runtime.h"
#include "shell/VeskoEngine.h"

#include <array>

namespace vesko {

namespace {

constexpr int LOOP_PLAYS = 99999;
constexpr int RESUME_PLAYS = 9999;
/// Decoded when a game starts, so that the first fever or bomb does not wait for them.
constexpr std::array PREPARED{"BgmMenu",  "BgmGame",  "BgmGameFast", "LexiqClearWord", "ItemTime",  "ItemSwipe",
                              "ItemBomb", "KeepItUp", "Fever",       "BgmGameFast1",   "TimeBonus", "ResultPopup"};

} // namespace

LexiqSoundManager& LexiqSoundManager::i() {
    return instance<LexiqSoundManager>();
}

void LexiqSoundManager::cache() {
    mixer().useAmbientMode();
    runtime().addEventListener(EventType::DEVICE_PAUSE, this, &LexiqSoundManager::onDevicePause);
    runtime().addEventListener(EventType::DEVICE_RESUME, this, &LexiqSoundManager::onDeviceResume);
    for (const std::string_view name : PREPARED)
        _sounds.get(name, true);
}

void LexiqSoundManager::playBgm(std::string_view name, bool loop) {
    if (name == _currentBgmName)
        return;
    // Looked up before the old channel is closed: if the sound is missing, the current track plays
    // on and keeps its name.
    auto track = _sounds.get(name, true);
    if (!track)
        return;

    _currentBgm = std::move(track);
    closeChannel();
    _loop = loop;
    // With music off the track is still remembered, and onDeviceResume can start it if the switch
    // is on by then.
    if (VeskoEngine::i().sndBgm())
        _bgChannel = _currentBgm->play(loop ? LOOP_PLAYS : 1);
    _currentBgmName = name;
}

// The switch is read at each call, so a change takes effect from the next effect on.
void LexiqSoundManager::playEffect(std::string_view name, bool keep) {
    if (!VeskoEngine::i().sndSfx())
        return;
    if (const auto effect = _sounds.get(name, keep))
        effect->play();
}

void LexiqSoundManager::stop() {
    closeChannel();
    // Without this, playBgm would take the same name for the track already playing and return
    // early.
    _currentBgmName.clear();
}

void LexiqSoundManager::pauseBg() {
    if (_bgChannel)
        _bgChannel->stop();
}

void LexiqSoundManager::resumeBg() {
    if (_bgChannel)
        return;
    if (const auto track = _sounds.kept(_currentBgmName))
        _bgChannel = track->play(RESUME_PLAYS);
}

void LexiqSoundManager::shutDown() {
    stop();
    _sounds.clear();
    runtime().removeEventListeners(this);
}

void LexiqSoundManager::closeChannel() {
    // The member is emptied before the stop, so a second call finds no channel and does nothing.
    if (const auto channel = std::exchange(_bgChannel, nullptr))
        channel->stop();
}

void LexiqSoundManager::onDevicePause() {
    closeChannel();
}

void LexiqSoundManager::onDeviceResume() {
    // Closes a channel that may still be open, so that two copies of the track do not sound
    // together.
    closeChannel();
    if (_currentBgm && VeskoEngine::i().sndBgm())
        _bgChannel = _currentBgm->play(RESUME_PLAYS);
}

} // namespace vesko
