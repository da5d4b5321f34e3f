#pragma once

#include "widgets/TabStrip.h"

#include <array>

namespace vesko {

/// The buddy list's two tabs: the buddies with the open requests, and the ignored players.
class MobileBuddyTab final : public TabStrip {
public:
    static constexpr std::string_view ADD = "add";
    static constexpr std::string_view REMOVE = "remove";
    static constexpr std::array<std::string_view, 2> INFOS{ADD, REMOVE};

    MobileBuddyTab();
};

} // namespace vesko
