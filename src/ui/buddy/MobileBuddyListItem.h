#pragma once

#include <memory>
#include <string>
#include <vector>

namespace vesko {

struct BuddyInfo;
struct IgnoreInfo;

/// One entry of the buddy list: a buddy, an open buddy request, or an ignored player.
struct MobileBuddyListItem {
    /// 1 while the player is online.
    int login = 0;
    std::string username;
    /// 1 for an open buddy request from that player.
    int newBuddy = 0;

    MobileBuddyListItem() = default;
    explicit MobileBuddyListItem(const BuddyInfo* buddy);
    static MobileBuddyListItem request(std::string username);
    static MobileBuddyListItem ignored(const IgnoreInfo& ignored);

    /// Open requests first, then who is online, then names that read as numbers, largest first. Comparing the other
    /// names as numbers would make them equal to every name, which is no ordering at all: they follow the numbers, in
    /// alphabetical order.
    static void sort(std::vector<MobileBuddyListItem>& list);
};

} // namespace vesko
