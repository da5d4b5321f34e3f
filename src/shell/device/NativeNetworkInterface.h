#pragma once

#include <string>
#include <vector>

namespace vesko {

/// One network interface, as the native extension describes it.
class NativeNetworkInterface {
public:
    /// The addresses are not kept.
    NativeNetworkInterface(std::string name, std::string displayName, int mtu, std::string hardwareAddress, bool active,
                           [[maybe_unused]] const std::vector<std::string>& addresses)
        : _name(std::move(name)),
          _displayName(std::move(displayName)),
          _mtu(mtu),
          _hardwareAddress(std::move(hardwareAddress)),
          _active(active) {}

    const std::string& name() const { return _name; }
    const std::string& displayName() const { return _displayName; }
    /// -1 when there is none.
    int mtu() const { return _mtu; }
    const std::string& hardwareAddress() const { return _hardwareAddress; }
    bool active() const { return _active; }

private:
    std::string _name;
    std::string _displayName;
    int _mtu;
    std::string _hardwareAddress;
    bool _active;
};

} // namespace vesko
