#pragma once

#include "shell/device/DeviceExtension.h"
#include "shell/device/Reachability.h"

namespace vesko {

/// The extension on a desktop, which knows about the network and is no model of phone or tablet.
class DesktopExtension final : public DeviceExtension {
public:
    Result<bool> isSupported() override { return true; }
    Result<int> getCurrentReachability() override { return Reachability::getInstance().getCurrentRechability(); }
    Result<bool> isSystemVersion(std::string_view, int) override { return false; }
    Result<bool> isTabletDevice() override { return false; }
    Result<std::string> getPlatformString() override { return std::string(); }
};

} // namespace vesko
