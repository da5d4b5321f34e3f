/*
 * Keeps one current music track and plays short effects, both taken from an embedded sound table
 * through a fixed list of names. Which track is current and whether it is being heard are separate
 * things: the track and its name are held while the music switch is off, and only the channel
 * comes and goes. The handlers that cache registers start and stop that channel when the switch or
 * the app's state changes.
 */
#include "shell/sound/VcSound.h"

#include "platform/audio/Mixer.h"
#include "platform/audio/Sound.h"
#include "platform/core/Services.h"
#include "platform/window/Runtime.h"
#include "shell/VeskoEngine.h"

namespace vesko {

namespace {

constexpr int LOOP_PLAYS = 9999;
constexpr std::array SOUND_NAMES{VcSound::BgmCanyon, VcSound::BgmGazebo, VcSound::BgmJungle, VcSound::BgmWonders,
                                 VcSound::SfxClick};

} // namespace

VcSound& VcSound::i() {
    return instance<VcSound>();
}

void VcSound::cache() {
    mixer().useAmbientMode();
    runtime().addEventListener(EventType::DEVICE_PAUSE, this, &VcSound::pauseBg);
    runtime().addEventListener(EventType::DEVICE_RESUME, this, &VcSound::onDeviceResume);
    VeskoEngine::i().addEventListener(EventType::UPDATE_SOUND_SETTING, this, &VcSound::onSoundSetting);
}

// A name outside the list returns before anything is touched, so the old track plays on. The old
// channel must stop before startCurrent overwrites _soundChannel, or nothing would be left to stop
// it with.
void VcSound::playBgm(std::string_view name, bool loop) {
    if (name == _bgmName)
        return;
    auto track = soundNamed(name, true);
    if (!track)
        return;

    pauseBg();
    _bgmName = name;
    _currentBgm = std::move(track);
    _currentBgmLoop = loop;
    if (VeskoEngine::i().sndBgm())
        startCurrent(loop);
}

void VcSound::playEffect(std::string_view name, bool keep) {
    if (!VeskoEngine::i().sndSfx())
        return;
    if (const auto effect = soundNamed(name, keep))
        effect->play();
}

// Without forget the name stays too, so playBgm with that name does nothing and it takes resumeBg
// to bring the track back.
void VcSound::stop(bool forget) {
    pauseBg();
    if (forget) {
        _currentBgm.reset();
        _bgmName.clear();
    }
}

void VcSound::pauseBg() {
    if (const auto channel = std::exchange(_soundChannel, nullptr))
        channel->stop();
}

void VcSound::resumeBg() {
    if (!_soundChannel || !_soundChannel->playing())
        startCurrent(_currentBgmLoop);
}

std::shared_ptr<Sound> VcSound::soundNamed(std::string_view name, bool keep) {
    if (std::ranges::find(SOUND_NAMES, name) == SOUND_NAMES.end())
        return nullptr;
    return _sounds.get(name, keep);
}

void VcSound::startCurrent(bool loop) {
    if (_currentBgm)
        _soundChannel = _currentBgm->play(loop ? LOOP_PLAYS : 1);
}

void VcSound::onSoundSetting() {
    if (VeskoEngine::i().sndBgm())
        resumeBg();
    else
        pauseBg();
}

void VcSound::onDeviceResume() {
    pauseBg();
    if (VeskoEngine::i().sndBgm())
        startCurrent(true);
}

} // namespace vesko
