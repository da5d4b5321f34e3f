/*
 * Hands the strip of main tabs its four keys, of which "hair" and "board" are also sub-types in
 * MobileInventoryConfig, while "clothes" and "acc" are not.
 */
#pragma once

#include "widgets/TabStrip.h"

namespace vesko {

/// The wardrobe's main tabs.
class MobileInventoryTab final : public TabStrip {
public:
    static constexpr std::string_view HAIR = "hair";
    static constexpr std::string_view CLOTHES = "clothes";
    static constexpr std::string_view BOARD = "board";
    static constexpr std::string_view ACC = "acc";
    static constexpr std::string_view INFOS[] = {HAIR, CLOTHES, BOARD, ACC};

    MobileInventoryTab() : TabStrip("Tab", INFOS) {}
};

} // namespace vesko
