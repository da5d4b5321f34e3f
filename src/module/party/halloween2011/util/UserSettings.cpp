/*
 * Stores the sound switch per user through persistent records and keeps the module's volume in
 * step with it. The first use happens in the constructor, which reads the switch to set the
 * volume. Once a write fails, the switch is no longer read from storage or changed.
 */
#include "module/party/halloween2011/util/UserSettings.h"

#include "module/party/halloween2011/util/MovieSound.h"
#include "module/party/halloween2011/web/WorldEvent.h"
#include "platform/io/PersistentRecord.h"

namespace vesko::halloween {

namespace {

constexpr std::string_view COOKIE_FIELD = "value";

} // namespace

UserSettings& UserSettings::getInstance() {
    return instance<UserSettings>();
}

UserSettings::UserSettings() {
    resetSoundSettings();
}

std::optional<std::string> UserSettings::getClientCookieValue(std::string_view key) {
    return PersistentRecord(key).get(COOKIE_FIELD);
}

bool UserSettings::setClientCookieValue(std::string_view key, std::string_view value) {
    return PersistentRecord(key).set(COOKIE_FIELD, value);
}

void UserSettings::resetSoundSettings() {
    MovieSound::i().setVolume(soundEnabled() ? 1 : 0);
}

void UserSettings::tempOffSound() {
    dispatchEvent(WorldEvent::BACKGROUND_SOUND_OFF, WorldEvent());
}

std::string UserSettings::soundKey() const {
    // User "u7" gets "u7.soundSettings"; without a stored user name the key is
    // "null.soundSettings".
    return _targetUserId.value_or("null") + "." + std::string(DEFAULT_SOUND_SETTING_NAME);
}

bool UserSettings::soundEnabled() {
    // The stored value is read once a user is known. While there is no user name, each call looks
    // again, so a name stored later is picked up.
    if (_targetUserId || _cookiesDisabled)
        return _soundEnabled;

    _targetUserId = getClientCookieValue(USER_NAME_COOKIE);
    const auto stored = getClientCookieValue(soundKey());
    // A missing value is written as on, which also tests whether storing works. A stored value
    // counts as on only if it equals STATE_ON.
    if (stored || setClientCookieValue(soundKey(), STATE_ON))
        _soundEnabled = !stored || *stored == STATE_ON;
    else
        _cookiesDisabled = true;
    return _soundEnabled;
}

void UserSettings::setSoundEnabled(bool enabled) {
    if (_cookiesDisabled)
        return;
    MovieSound::i().setVolume(enabled ? 1 : 0);
    // The announcement waits for a successful write, so listeners hear only of a switch that was
    // stored.
    if (!setClientCookieValue(soundKey(), enabled ? STATE_ON : STATE_OFF)) {
        _cookiesDisabled = true;
        return;
    }
    _soundEnabled = enabled;
    dispatchEvent(enabled ? WorldEvent::BACKGROUND_SOUND_ON : WorldEvent::BACKGROUND_SOUND_OFF, WorldEvent());
}

} // namespace vesko::halloween
