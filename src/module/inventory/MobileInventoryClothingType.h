#pragma once

#include "widgets/TabStrip.h"

namespace vesko {

/// The kinds of clothes, under the main tab "clothes".
class MobileInventoryClothingType final : public TabStrip {
public:
    static constexpr std::string_view INFOS[] = {"top", "bottom", "outfits", "costumes", "shoes"};

    MobileInventoryClothingType() : TabStrip("CType", INFOS) {}
};

} // namespace vesko
