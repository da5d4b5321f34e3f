#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Result.h"

namespace vesko {

class DeviceExtension;

/// Wraps the native extension. It is asked on iOS only; elsewhere the answers are made here. On iOS without the
/// extension they are failures.
class device final : public EventDispatcher {
public:
    static device& getInstance();

    /// Throws `std::logic_error` while the app already has its instance.
    device();

    /// False when the extension is missing or fails.
    bool isSupported() const;
    /// One of the levels of `Reachability`.
    Result<int> getCurrentReachability() const;
    Result<bool> isSystemVersion(std::string_view version, int option) const;
    Result<bool> isTabletDevice() const;
    Result<std::string> getPlatformString() const;

private:
    void onStatus(std::string_view code, std::string_view level);

    DeviceExtension* _context;
};

} // namespace vesko
