/*
 * Keeps sounds by name, whether handed in or downloaded, and plays them through `Playback`
 * objects, of which an entry holds the latest. A play must first pass mayPlay(); start() then caps
 * its volume and pairs the playback with a volume record, which the fades move. Loops are also
 * held in a list of their own, since an entry lets go of its earlier playback when its name is
 * played again. Pausing and resuming the app work through that list.
 */
#include "shell/sound/SoundManager.h"

#include "common/time/InvokeFuture.h"
#include "platform/audio/Sound.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Services.h"
#include "platform/net/Http.h"
#include "platform/window/Runtime.h"
#include "shell/VeskoEngine.h"
#include "shell/sound/Playback.h"
#include "shell/sound/VcSound.h"

namespace vesko {

namespace {

// A loop is a long but finite number of plays.
constexpr int LOOP_PLAYS = 10000;

} // namespace

SoundManager& SoundManager::getInstance() {
    return instance<SoundManager>();
}

SoundManager::~SoundManager() {
    stopLoops();
}

void SoundManager::setEnabled(bool enabled) {
    if (enabled == _enabled)
        return;
    _enabled = enabled;
    if (enabled) {
        runtime().addEventListener(EventType::DEVICE_PAUSE, this, &SoundManager::onDevicePause);
        runtime().addEventListener(EventType::DEVICE_RESUME, this, &SoundManager::onDeviceResume);
    } else {
        runtime().removeEventListeners(this);
    }
}

void SoundManager::setGlobalMaxVolume(double volume) {
    _globalMaxVolume = volume;
    for (auto& [name, entry] : _soundMap) {
        if (entry.playback) {
            // start() sets the playback and its record together, so the record is there whenever
            // the playback is. The new volume replaces the old one and does not merely cap it: a
            // sound playing at 0.3 is at 1 after setMute(false).
            entry.volume->value = volume;
            entry.playback->setVolume(volume);
        }
    }
}

void SoundManager::setMute(bool mute) {
    _mute = mute;
    setGlobalMaxVolume(mute ? 0 : 1);
}

void SoundManager::load(std::string_view name, std::shared_ptr<Sound> sound) {
    // A name that is already taken keeps its first sound.
    _soundMap.try_emplace(std::string(name), Entry{.sound = std::move(sound)});
}

void SoundManager::loadExt(std::string_view name, std::string_view path, const std::function<void(double)>&,
                           OnLoaded onLoaded) {
    // The entry exists before the download begins, so the name can be played at once and its
    // playback waits for the sound. A second request for the name ends here, without a download or
    // a call of its `onLoaded`.
    if (!_soundMap.try_emplace(std::string(name), Entry{.name = std::string(name), .path = std::string(path)}).second)
        return;
    http().get(_downloads, Address(LorvaneConfig::i().FILE_SERVER).path(path),
               [this, name = std::string(name), onLoaded = std::move(onLoaded)](Result<std::string> body) {
                   // A failed download is passed on as a null sound, at which onDownloaded()
                   // returns and leaves the entry without one.
                   onDownloaded(name, body ? Sound::decode(name, *body) : nullptr, onLoaded);
               });
}

void SoundManager::onDownloaded(const std::string& name, std::shared_ptr<Sound> sound, const OnLoaded& onLoaded) {
    Entry* entry = find(name);
    if (!entry || !sound)
        return;
    entry->sound = sound;
    // A play that was asked for during the download starts now, at the volume it has by this time.
    if (entry->playback)
        entry->playback->supply(sound);
    if (onLoaded)
        onLoaded(sound);
}

bool SoundManager::hasSound(std::string_view name, std::string_view key) const {
    const auto found = _soundMap.find(key);
    // loadExt() fills in the entry's own name, but load() does not, so a sound that was handed in
    // is not recognised here by its name.
    return found != _soundMap.end() && found->second.name == name;
}

void SoundManager::unloadAll() {
    _downloads.cancelPending();
    _soundMap.clear();
    // Clearing the map does not end the loops, because `_loops` holds them too.
    stopLoops();
}

bool SoundManager::play(std::string_view name, bool loop, double volume) {
    if (!mayPlay())
        return false;
    VcSound::i().stop();
    Entry* entry = find(name);
    // The record is new for each play, so a fade still running on an earlier play of the name
    // cannot change this one. True is returned even when the sound is still being downloaded.
    if (entry)
        start(*entry, loop, volume, std::make_shared<Volume>());
    return entry != nullptr;
}

bool SoundManager::playOnce(std::string_view name, double volume) {
    Entry* entry = mayPlay() ? find(name) : nullptr;
    // These plays share one volume record, and each call writes its own volume into it.
    if (entry)
        start(*entry, false, volume, _soundTransform);
    return entry != nullptr;
}

void SoundManager::delayedPlay(std::string_view name, bool loop, double delay) {
    // Whether sound is allowed, and whether the name is known, is decided when the delay is over.
    frameClock().delayCall(this, delay, [this, name = std::string(name), loop] { play(name, loop); });
}

void SoundManager::stopAll() {
    for (const auto& [name, entry] : _soundMap)
        stopSound(name);
    // The loop above reaches just the latest playback of each name; older loops are found only in
    // the list.
    stopLoops();
}

void SoundManager::fadeIn(std::string_view name, double time, bool loop, int delayMs) {
    const auto begin = [this, name = std::string(name), time, loop] {
        play(name, loop, 0);
        fade(name, _globalMaxVolume, time, 0, false);
    };
    InvokeFuture::invokeLater(this, begin, delayMs);
}

void SoundManager::fadeOut(std::string_view name, double time, int delayMs) {
    InvokeFuture::invokeLater(this, &SoundManager::fadeOutSound, delayMs, std::string(name), time);
}

void SoundManager::fadeOutSound(std::string_view name, double time) {
    fade(name, 0, time, 0, true);
}

void SoundManager::fadeInOut(std::string_view name, double delay, double fadeInTime, double holdTime,
                             double fadeOutTime, bool loop) {
    frameClock().delayCall(this, delay, [=, this, name = std::string(name)] {
        play(name, loop, 0);
        fade(name, _globalMaxVolume, fadeInTime, 0, false);
        // Both fades are set up together, and the second waits out the first and the hold. With a
        // fade in of 1, a hold of 3 and a fade out of 2, it runs from 4 to 6 after the play began,
        // and then stops the sound.
        fade(name, 0, fadeOutTime, fadeInTime + holdTime, true);
    });
}

SoundManager::Entry* SoundManager::find(std::string_view name) {
    const auto found = _soundMap.find(name);
    return found == _soundMap.end() ? nullptr : &found->second;
}

bool SoundManager::mayPlay() const {
    return _enabled && VeskoEngine::i().sndBgm();
}

void SoundManager::start(Entry& entry, bool loop, double volume, std::shared_ptr<Volume> record) {
    // A volume of 0.8 under a maximum of 0.5 gives 0.5, and while muted it gives 0.
    record->value = std::min(volume, _globalMaxVolume);
    entry.playback = std::make_shared<Playback>(entry.sound, loop ? LOOP_PLAYS : 1, record->value);
    entry.volume = std::move(record);
    if (loop) {
        // Stopped loops are cleared out whenever a new one is added, which keeps the list from
        // growing over a long run.
        std::erase_if(_loops, [](const auto& playback) { return playback->stopped(); });
        _loops.push_back(entry.playback);
    }
}

bool SoundManager::stopSound(std::string_view name) {
    Entry* entry = find(name);
    if (!entry)
        return false;
    if (const auto playback = std::exchange(entry->playback, nullptr))
        playback->stop();
    // A fade still under way would go on changing the volume of a play that has ended, and a fade
    // out would later stop whatever then plays under the name.
    if (entry->volume)
        frameClock().removeTweens(entry->volume.get());
    return true;
}

void SoundManager::stopLoops() {
    for (const auto& playback : std::exchange(_loops, {}))
        playback->stop();
}

void SoundManager::fade(std::string_view name, double to, double time, double delay, bool thenStop) {
    const Entry* entry = find(name);
    if (!entry || !entry->volume)
        return;

    // A fade keeps to the play that it began on, also when the name is played again meanwhile.
    auto tween = frameClock().tween(this, entry->volume, time).to(entry->volume->value, to).delay(delay);
    tween.onUpdate([this, volume = entry->volume, playback = entry->playback] {
        // The maximum can drop during a fade, so it is applied at each step: a fade towards 1
        // stays at 0.5 once the maximum is 0.5.
        volume->value = std::min(volume->value, _globalMaxVolume);
        if (playback)
            playback->setVolume(volume->value);
    });
    if (thenStop)
        tween.onComplete([this, name = std::string(name)] { stopSound(name); });
}

// Every loop rests, also one that a later sound has taken the place of as the set's music: nothing of the set may go on
// sounding while the app is in the background. They start again from their beginning, as loud as they were.
void SoundManager::onDevicePause() {
    for (const auto& playback : _loops)
        playback->suspend();
}

void SoundManager::onDeviceResume() {
    // When sound has been switched off in the meantime, the loops stay suspended.
    if (!mayPlay())
        return;
    for (const auto& playback : _loops)
        playback->resume();
}

} // namespace vesko
