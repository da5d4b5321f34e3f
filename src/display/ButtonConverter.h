#pragma once

#include "display/TabButton.h"

namespace vesko {

namespace vg {
class Button;
}

class ButtonConverter {
public:
    /// Each state is drawn from its origin on, without a margin: what lies left of it or above it is cut off.
    static std::shared_ptr<TabButton> convertTabButton(const vg::Button& button);
};

} // namespace vesko
