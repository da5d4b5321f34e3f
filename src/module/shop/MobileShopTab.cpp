/*
 * Lays out the strip by walking the fixed tab order, not the catalogue's, and adding a button for
 * each kind that `groups` holds.
 */
#include "module/shop/MobileShopTab.h"

#include "display/Symbols.h"
#include "display/TabButton.h"
#include "module/shop/MobileShopConfig.h"

#include <algorithm>

namespace vesko {

namespace {

std::string firstOf(const std::vector<std::string>& groups) {
    return groups.empty() ? std::string() : groups.front();
}

} // namespace

MobileShopTab::MobileShopTab(const std::vector<std::string>& groups) : TabStrip(firstOf(groups)) {
    setName("ShopTab");
    const auto art = makeSymbol<vg::Sprite>("ShopTab");
    int placed = 0;
    for (const std::string_view tab : MobileShopConfig::TABS) {
        if (std::ranges::find(groups, tab) == groups.end())
            continue;
        // `placed` grows only when a button was made: groups "acc" and "top" put top at 0 and acc
        // at 82.
        if (const auto button = addTab(*art, "tab_" + std::string(tab), tab))
            button->setPosition(TAB_STEP * placed++, 0);
    }
}

} // namespace vesko
