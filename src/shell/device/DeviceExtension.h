#pragma once

#include "platform/core/Result.h"
#include "platform/core/Signal.h"

#include <string>
#include <string_view>

namespace vesko {

/// The context of the device's native extension. The app provides one to its `Services` where the platform has it.
class DeviceExtension {
public:
    static constexpr std::string_view ID = "com.lorvane.ane.device";

    virtual ~DeviceExtension() = default;

    virtual Result<bool> isSupported() = 0;

    // These are asked on iOS only.
    virtual Result<int> getCurrentReachability() = 0;
    virtual Result<bool> isSystemVersion(std::string_view version, int option) = 0;
    virtual Result<bool> isTabletDevice() = 0;
    virtual Result<std::string> getPlatformString() = 0;

    /// A code and a level text.
    Signal<std::string_view, std::string_view> status;
};

} // namespace vesko
