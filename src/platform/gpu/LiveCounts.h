#pragma once

namespace vesko {

/// What is alive in the whole process, so that a test can show that opening and closing a screen leaves nothing.
struct LiveCounts {
    long displayObjects = 0;
    /// Whole pictures that have not been freed, and their size at four bytes a pixel. Shapes and device-font text
    /// make theirs only when they are first drawn.
    long textures = 0;
    long textureBytes = 0;

    static LiveCounts now();
    bool operator==(const LiveCounts&) const = default;
};

} // namespace vesko
