#pragma once

namespace vesko {

/// Tells from the platform's list of interfaces whether there is a network.
class Reachability {
public:
    static constexpr int REACHABILITY_NONE = 0;
    static constexpr int REACHABILITY_WIFI = 1;
    static constexpr int REACHABILITY_WWAN = 2;

    static Reachability& getInstance();

    /// The level of the first active interface.
    int getCurrentRechability() const;
};

} // namespace vesko
