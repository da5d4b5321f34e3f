/*
 * Answers no only when a supported device successfully reports a level no higher than
 * REACHABILITY_NONE; a failed query counts as a network.
 */
#include "shell/device/DataTool.h"

#include "shell/device/Reachability.h"
#include "shell/device/device.h"

namespace vesko::DataTool {

bool getCurrentReachability() {
    if (!device::getInstance().isSupported())
        return true;
    const auto level = device::getInstance().getCurrentReachability();
    return !level || *level > Reachability::REACHABILITY_NONE;
}

} // namespace vesko::DataTool
