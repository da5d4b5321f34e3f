#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vesko {

/// The kind of device that the app takes itself to be on. The client leaves it as it is; a test changes
/// `instance<DeviceProfile>()` to run the branches of another device.
struct DeviceProfile {
    bool android = true;
    bool ios = false;
    std::string manufacturer = "Android Linux";
    std::string operatingSystem = "Linux";

    /// Calls a script function of the web page around the app, and gives nothing when that fails. A device has no
    /// such page.
    std::function<std::optional<std::string>(std::string_view function, std::string_view argument)> pageBridge;
};

} // namespace vesko
