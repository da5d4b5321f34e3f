#pragma once

#include <algorithm>

namespace vesko {

/// A rectangle of whole pixels.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }

    /// The part that both rectangles cover; all zero when there is none. Safe for any values.
    PixelRect intersection(const PixelRect& other) const {
        const int left = std::max(x, other.x);
        const int top = std::max(y, other.y);
        const long long across = std::min(0LL + x + width, 0LL + other.x + other.width) - left;
        const long long down = std::min(0LL + y + height, 0LL + other.y + other.height) - top;
        if (across <= 0 || down <= 0) {
            return {};
        }
        return {left, top, static_cast<int>(across), static_cast<int>(down)};
    }

    bool operator==(const PixelRect&) const = default;
};

} // namespace vesko
