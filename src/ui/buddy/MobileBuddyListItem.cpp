#include "ui/buddy/MobileBuddyListItem.h"

#include "client/entity/BuddyInfo.h"
#include "client/entity/IgnoreInfo.h"
#include "platform/core/Number.h"
#include "platform/core/Text.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace vesko {

namespace {

/// In ascending order of this, the larger flags and numbers come first, names that read as numbers go before the
/// others, and those keep to the alphabet.
auto sortKey(const MobileBuddyListItem& item) {
    const double number = toNumber(item.username);
    const bool isNumber = !std::isnan(number);
    return std::tuple(-item.newBuddy, -item.login, !isNumber, isNumber ? -number : 0.0, toLower(item.username));
}

} // namespace

MobileBuddyListItem::MobileBuddyListItem(const BuddyInfo* buddy) {
    if (!buddy)
        return;
    username = buddy->username.value_or("");
    login = buddy->loggedIn ? 1 : 0;
}

MobileBuddyListItem MobileBuddyListItem::request(std::string username) {
    MobileBuddyListItem item;
    item.username = std::move(username);
    item.login = 1;
    item.newBuddy = 1;
    return item;
}

MobileBuddyListItem MobileBuddyListItem::ignored(const IgnoreInfo& ignored) {
    MobileBuddyListItem item;
    item.username = ignored.username.value_or("");
    return item;
}

void MobileBuddyListItem::sort(std::vector<MobileBuddyListItem>& list) {
    std::ranges::stable_sort(list, {}, sortKey);
}

} // namespace vesko
