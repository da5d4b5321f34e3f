#pragma once

#include "widgets/TabStrip.h"

namespace vesko {

/// The orders of the wardrobe. The screen remembers its choices by these keys.
class MobileInventorySort final : public TabStrip {
public:
    static constexpr std::string_view NEW = "new";
    static constexpr std::string_view INFOS[] = {NEW, "purchaseType", "limited", "luxury", "rarePoints"};

    MobileInventorySort() : TabStrip("Sort", INFOS) {}
};

} // namespace vesko
