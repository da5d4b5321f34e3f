/*
 * Answers questions about the device, on iOS through a native extension and elsewhere with answers
 * made here. The queries that return a `Result` test the platform before the extension, so a
 * missing extension becomes a failure on iOS alone. Status events travel the other way, from the
 * extension to onStatus(), which hands those coded "LOGGING" to the tracer.
 */
#include "shell/device/device.h"

#include "common/DeviceProfile.h"
#include "common/MobileTracer.h"
#include "platform/core/Services.h"
#include "platform/core/Text.h"
#include "shell/device/DeviceExtension.h"
#include "shell/device/Reachability.h"

#include <stdexcept>

namespace vesko {

namespace {

bool onIOS() {
    return contains(instance<DeviceProfile>().manufacturer, "iOS");
}

Failure missingContext() {
    return {"the extension context of " + std::string(DeviceExtension::ID) + " is missing"};
}

} // namespace

device& device::getInstance() {
    return instance<device>();
}

// The extension is looked up once, here. One that is registered later is not noticed, and the
// queries go on as if there were none.
device::device() : _context(Services::current().find<DeviceExtension>()) {
    if (Services::current().find<device>())
        throw std::logic_error("This is a singleton, use getInstance(), do not call the constructor directly.");
    if (_context)
        _context->status.add(this, &device::onStatus);
    else
        MobileTracer::log(missingContext().reason);
}

bool device::isSupported() const {
    if (!_context)
        return false;
    const auto answer = _context->isSupported();
    // The first test is whether the extension answered, the second what it said. A failure and a
    // plain no both come out as false.
    return answer && *answer;
}

Result<int> device::getCurrentReachability() const {
    if (!onIOS())
        return Reachability::getInstance().getCurrentRechability();
    return _context ? _context->getCurrentReachability() : missingContext();
}

Result<bool> device::isSystemVersion(std::string_view version, int option) const {
    // Elsewhere this is a successful false and not a failure, so a caller cannot tell it from a
    // version that does not match.
    if (!onIOS())
        return false;
    return _context ? _context->isSystemVersion(version, option) : missingContext();
}

Result<bool> device::isTabletDevice() const {
    if (!onIOS())
        return false;
    return _context ? _context->isTabletDevice() : missingContext();
}

Result<std::string> device::getPlatformString() const {
    if (!onIOS())
        return std::string();
    return _context ? _context->getPlatformString() : missingContext();
}

void device::onStatus(std::string_view code, std::string_view level) {
    if (code == "LOGGING")
        MobileTracer::log(level);
}

} // namespace vesko
