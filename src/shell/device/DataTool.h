#pragma once

namespace vesko::DataTool {

/// Whether there is a network. A device that cannot tell is given the benefit of the doubt.
bool getCurrentReachability();

inline bool reachability() {
    return getCurrentReachability();
}

} // namespace vesko::DataTool
