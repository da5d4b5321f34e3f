#pragma once

#include <cstdint>
#include <string>

namespace vesko {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

/// How a text is set.
struct TextFormat {
    /// A registered bitmap font; any other name is a device font.
    std::string font = "_sans";
    double size = 12;
    /// Device fonts only.
    bool bold = false;
    bool kerning = true;
    HAlign hAlign = HAlign::Center;
    /// Device fonts only: the lines beyond these are left out, and the last one shown ends in an ellipsis. 0 is no
    /// limit.
    int maxLines = 0;
};

} // namespace vesko
