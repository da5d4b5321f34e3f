#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Result.h"

#include <map>
#include <optional>
#include <string>

namespace vesko {

/// A sound switch for each user, kept in the cookie store and applied to the volume of the whole app.
class UserSettings final : public EventDispatcher {
public:
    using Parameters = std::map<std::string, std::string>;

    static constexpr std::string_view USER_NAME_COOKIE = "username";
    static constexpr std::string_view DEFAULT_SOUND_SETTING_NAME = "soundSettings";
    static constexpr std::string_view STATE_ON = "on";
    static constexpr std::string_view STATE_OFF = "off";

    static UserSettings& getInstance();

    /// The cookie store, as in `Util`, except that a failure to read is told from an empty value.
    static Result<std::string> getClientCookieValue(std::string_view key);
    static bool setClientCookieValue(std::string_view key, std::string_view value);

    UserSettings();

    /// Reads the store once in a run, so it may be asked every frame. False when the store cannot be used.
    bool soundEnabled();
    void setSoundEnabled(bool enabled);
    /// Makes the volume agree with the switch. A switch that could not be read leaves it alone, rather than silence
    /// the whole app because of a store that does not work.
    void resetSoundSettings();
    void tempOffSound() {}

    /// The launch parameters, of which the app has none.
    const std::optional<Parameters>& param() const { return _param; }
    void setParam(std::optional<Parameters> param) { _param = std::move(param); }

    std::string currentLanguage = "en";

private:
    bool loadSoundSwitch();
    std::string soundKey() const;

    std::optional<std::string> _targetUserId;
    bool _soundEnabled = false;
    bool _cookiesDisabled = false;
    std::optional<Parameters> _param;
};

} // namespace vesko
