#pragma once

#include <optional>
#include <string_view>

namespace vesko {

/// The names of what a room is drawn from.
struct RoomArt {
    /// The vector symbol with its objects and its floor.
    std::string_view symbol;
    /// The picture in `EmbeddedResource`.
    std::string_view background;

    /// None for a room that the app has no art for.
    static std::optional<RoomArt> of(std::string_view roomName);
};

} // namespace vesko
