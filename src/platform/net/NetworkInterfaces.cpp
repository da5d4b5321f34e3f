/*
 * Asks the system for its network interfaces, unless a test has set a list to be given instead.
 * getifaddrs yields an entry per address, so list() folds the entries that share a name into one
 * interface. Nothing is remembered between calls: each list() reads the current state.
 */
#include "platform/net/NetworkInterfaces.h"

#include "platform/core/Services.h"

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netpacket/packet.h>

#include <algorithm>
#include <fstream>
#include <span>

namespace vesko {

namespace {

int mtuOf(const std::string& name) {
    int mtu = 0;
    // The stream counts as false when the file cannot be opened or holds no number.
    return std::ifstream("/sys/class/net/" + name + "/mtu") >> mtu ? mtu : -1;
}

void addAddress(NetworkInterface& interface, const sockaddr* address) {
    if (address->sa_family == AF_PACKET) {
        const auto* link = reinterpret_cast<const sockaddr_ll*>(address);
        // The length field is capped at the array's own size. Bytes 2, 0 and 171 would read
        // "02:00:AB".
        const std::span bytes(link->sll_addr, std::min<std::size_t>(link->sll_halen, sizeof link->sll_addr));
        interface.hardwareAddress = fmt::format("{:02X}", fmt::join(bytes, ":"));
        return;
    }
    const socklen_t size = address->sa_family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
    // NI_NUMERICHOST gives the address as digits, without a name lookup; an address that cannot be
    // written so is left out.
    if (char text[NI_MAXHOST]; getnameinfo(address, size, text, sizeof text, nullptr, 0, NI_NUMERICHOST) == 0)
        interface.addresses.emplace_back(text);
}

} // namespace

std::vector<NetworkInterface> NetworkInterfaces::list() const {
    if (_pretended)
        return *_pretended;

    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return {};
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> release(first, freeifaddrs);

    std::vector<NetworkInterface> interfaces;
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        auto known = std::ranges::find(interfaces, entry->ifa_name, &NetworkInterface::name);
        if (known == interfaces.end()) {
            const unsigned flags = entry->ifa_flags;
            // Inserting may move the elements, so `known` takes the iterator that insert returns.
            known = interfaces.insert(known, {.name = entry->ifa_name,
                                              .active = (flags & IFF_UP) && (flags & IFF_RUNNING),
                                              .loopback = (flags & IFF_LOOPBACK) != 0,
                                              .mtu = mtuOf(entry->ifa_name)});
        }
        // An interface may come without an address; it is still listed.
        if (entry->ifa_addr)
            addAddress(*known, entry->ifa_addr);
    }
    return interfaces;
}

bool NetworkInterfaces::reachable() const {
    return std::ranges::any_of(list(), &NetworkInterface::active);
}

NetworkInterfaces& networkInterfaces() {
    return instance<NetworkInterfaces>();
}

} // namespace vesko
