/*
 * Holds one on/off sound switch per user in the cookie store and turns it into a mixer volume of 1
 * or 0. The constructor triggers the first read. After a failed read or write _cookiesDisabled
 * stays set, and from then on the switch can no longer be changed.
 */
#include "shell/store/UserSettings.h"

#include "common/TextFiles.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Services.h"

namespace vesko {

UserSettings& UserSettings::getInstance() {
    return instance<UserSettings>();
}

Result<std::string> UserSettings::getClientCookieValue(std::string_view key) {
    return TextFiles::read(TextFiles::COOKIE_FOLDER, key);
}

bool UserSettings::setClientCookieValue(std::string_view key, std::string_view value) {
    return TextFiles::write(TextFiles::COOKIE_FOLDER, key, value);
}

UserSettings::UserSettings() {
    resetSoundSettings();
}

bool UserSettings::soundEnabled() {
    if (!_targetUserId && !_cookiesDisabled)
        _cookiesDisabled = !loadSoundSwitch();
    return _soundEnabled;
}

void UserSettings::setSoundEnabled(bool enabled) {
    if (_cookiesDisabled)
        return;
    mixer().setVolume(enabled ? 1 : 0);
    if (setClientCookieValue(soundKey(), enabled ? STATE_ON : STATE_OFF))
        _soundEnabled = enabled;
    else
        _cookiesDisabled = true;
}

void UserSettings::resetSoundSettings() {
    const bool enabled = soundEnabled();
    if (!_cookiesDisabled)
        mixer().setVolume(enabled ? 1 : 0);
}

bool UserSettings::loadSoundSwitch() {
    const auto user = getClientCookieValue(USER_NAME_COOKIE);
    if (!user)
        return false;
    // Must be set before soundKey is used, which builds the key from it: user "ann" gives
    // "ann.soundSettings". It also marks the store as read, so soundEnabled does not come here
    // again.
    _targetUserId = *user;

    const auto state = getClientCookieValue(soundKey());
    // A user with no stored state gets "on" written and counts as on.
    if (!state || (state->empty() && !setClientCookieValue(soundKey(), STATE_ON)))
        return false;
    _soundEnabled = state->empty() || *state == STATE_ON;
    return true;
}

std::string UserSettings::soundKey() const {
    return _targetUserId.value_or("") + "." + std::string(DEFAULT_SOUND_SETTING_NAME);
}

} // namespace vesko
