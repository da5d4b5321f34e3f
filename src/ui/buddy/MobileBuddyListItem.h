#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace vesko {

struct BuddyInfo;
struct IgnoreInfo;

/// One entry of the buddy list: a buddy, an open buddy request, or an ignored player.
class MobileBuddyListItem {
public:
    /// 1 while the player is online.
    int login = 0;
    /// 1 for an open buddy request from that player.
    int newBuddy = 0;

    explicit MobileBuddyListItem(std::string username = {}, int login = 0, int newBuddy = 0);
    explicit MobileBuddyListItem(const BuddyInfo* buddy);
    static MobileBuddyListItem request(std::string username);
    static MobileBuddyListItem ignored(const IgnoreInfo& ignored);

    const std::string& username() const { return _username; }

    /// Open requests first, then who is online, then names that read as numbers, largest first. Comparing the other
    /// names as numbers would make them equal to every name, which is no ordering at all: they follow the numbers, in
    /// alphabetical order.
    static void sort(std::vector<MobileBuddyListItem>& list);
    /// In a list that `sort` has put in order, after the flags of the entry at `index` have changed: moves that entry
    /// to where `sort` would, without going over the whole list again.
    static void place(std::vector<MobileBuddyListItem>& list, std::size_t index);

private:
    /// In ascending order of this, the larger flags and numbers come first, names that read as numbers go before the
    /// others, and those keep to the alphabet.
    auto sortKey() const {
        return std::tuple(-newBuddy, -login, _isNoNumber, _largerFirst, std::string_view(_alphabetical));
    }

    std::string _username;
    /// What the order reads of the name, worked out once, since a long list compares each entry many times.
    bool _isNoNumber = true;
    double _largerFirst = 0;
    std::string _alphabetical;
};

} // namespace vesko
