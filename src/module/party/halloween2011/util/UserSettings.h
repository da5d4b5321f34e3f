#pragma once

#include "platform/core/EventDispatcher.h"

#include <map>
#include <optional>

namespace vesko::halloween {

/// The launch parameters, and each user's sound switch. A change of the switch is announced as a `WorldEvent`.
class UserSettings final : public EventDispatcher {
public:
    static constexpr std::string_view DEFAULT_SOUND_SETTING_NAME = "soundSettings";
    static constexpr std::string_view USER_NAME_COOKIE = "username";
    static constexpr std::string_view HASHED_PASSWORD_COOKIE = "hashedPassword";
    static constexpr std::string_view TEMP_USER_NAME_COOKIE = "tempUsername";
    static constexpr std::string_view TEMP_HASHED_PASSWORD_COOKIE = "tempHashedPassword";
    static constexpr std::string_view STATE_ON = "on";
    static constexpr std::string_view STATE_OFF = "off";

    static UserSettings& getInstance();
    UserSettings();

    static std::optional<std::string> getClientCookieValue(std::string_view key);
    static bool setClientCookieValue(std::string_view key, std::string_view value);

    /// Brings the module's volume into line with the switch.
    void resetSoundSettings();
    /// Only asks the host to be quiet; neither the switch nor the volume changes.
    void tempOffSound();

    bool soundEnabled();
    void setSoundEnabled(bool enabled);

    std::optional<std::map<std::string, std::string, std::less<>>> param;
    std::string currentLanguage = "en";

private:
    std::string soundKey() const;

    std::optional<std::string> _targetUserId;
    bool _soundEnabled = false;
    /// Set for the rest of the run once a cookie could not be stored.
    bool _cookiesDisabled = false;
};

} // namespace vesko::halloween
