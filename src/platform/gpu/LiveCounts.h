#pragma once

#include <iosfwd>

namespace vesko {

/// What is alive in the whole process, so that a test can show that opening and closing a screen leaves nothing.
struct LiveCounts {
    long displayObjects = 0;
    /// Whole pictures that have not been freed, and their size at four bytes a pixel. Shapes and device-font text
    /// make theirs only when they are first drawn.
    long textures = 0;
    long textureBytes = 0;
    /// Event, signal and per-frame listeners; and the delayed calls, tweens and per-frame calls of any frame clock.
    long listeners = 0;
    long frameTasks = 0;

    static LiveCounts now();
    bool operator==(const LiveCounts&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const LiveCounts& counts);
};

} // namespace vesko
