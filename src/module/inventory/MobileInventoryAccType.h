#pragma once

#include "widgets/TabStrip.h"

#include <optional>
#include <span>

namespace vesko {

/// The kinds of accessories, under the main tab "acc". Earrings are for girls only.
class MobileInventoryAccType final : public TabStrip {
public:
    static constexpr std::string_view INFOS[] = {"body", "face", "hair_a", "earrings"};

    explicit MobileInventoryAccType(const std::optional<std::string>& gender) : TabStrip("AType", valuesFor(gender)) {}

private:
    static std::span<const std::string_view> valuesFor(const std::optional<std::string>& gender) {
        return gender == "female" ? std::span(INFOS) : std::span(INFOS).first(std::size(INFOS) - 1);
    }
};

} // namespace vesko
