#pragma once

#include "widgets/TabStrip.h"

#include <vector>

namespace vesko {

/// The shop's tabs: one for each kind of item that the catalogue holds, side by side in the order of
/// `MobileShopConfig::TABS`.
class MobileShopTab final : public TabStrip {
public:
    /// Each tab takes this much room.
    static constexpr double TAB_STEP = 82;

    /// `groups` are the kinds that the catalogue holds, in its order. A kind without a tab gets none; with no tab at
    /// all, the first kind is the selected one.
    explicit MobileShopTab(const std::vector<std::string>& groups);
};

} // namespace vesko
