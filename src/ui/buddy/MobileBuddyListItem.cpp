/*
 * Builds buddy-list entries and keeps them in order. The other constructor and both factories go
 * through the first constructor, which derives the sort fields from the name; `sort` and `place`
 * then compare the same key, so an entry moved alone lands where a full sort would put it.
 */
#include "ui/buddy/MobileBuddyListItem.h"

#include "client/entity/BuddyInfo.h"
#include "client/entity/IgnoreInfo.h"
#include "platform/core/Number.h"
#include "platform/core/Text.h"

#include <algorithm>
#include <cmath>

namespace vesko {

MobileBuddyListItem::MobileBuddyListItem(std::string username, int login, int newBuddy)
    : login(login), newBuddy(newBuddy), _username(std::move(username)), _alphabetical(toLower(_username)) {
    // A name read as 250 gets -250 and so comes before one read as 30, with -30, in ascending
    // order.
    if (const double number = toNumber(_username); !std::isnan(number)) {
        _isNoNumber = false;
        _largerFirst = -number;
    }
}

MobileBuddyListItem::MobileBuddyListItem(const BuddyInfo* buddy)
    : MobileBuddyListItem(buddy ? buddy->username.value_or("") : "", buddy && buddy->loggedIn ? 1 : 0) {}

MobileBuddyListItem MobileBuddyListItem::request(std::string username) {
    return MobileBuddyListItem(std::move(username), 1, 1);
}

MobileBuddyListItem MobileBuddyListItem::ignored(const IgnoreInfo& ignored) {
    return MobileBuddyListItem(ignored.username.value_or(""));
}

void MobileBuddyListItem::sort(std::vector<MobileBuddyListItem>& list) {
    std::ranges::stable_sort(list, {}, &MobileBuddyListItem::sortKey);
}

void MobileBuddyListItem::place(std::vector<MobileBuddyListItem>& list, std::size_t index) {
    // `index` must be below the list's size, since the entry there is moved out.
    const auto from = list.begin() + static_cast<std::ptrdiff_t>(index);
    MobileBuddyListItem entry = std::move(*from);
    list.erase(from);
    // The others keep their order. A stable sort puts the entry among its equals where it stood before.
    const auto [first, last] = std::ranges::equal_range(list, entry.sortKey(), {}, &MobileBuddyListItem::sortKey);
    // Inside the run of equals the old index stands; outside it, the nearer end of the run is
    // taken.
    list.insert(std::clamp(list.begin() + static_cast<std::ptrdiff_t>(index), first, last), std::move(entry));
}

} // namespace vesko
