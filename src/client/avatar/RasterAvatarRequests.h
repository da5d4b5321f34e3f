#pragma once

#include "client/net/Outgoing.h"

namespace vesko {

/// What the avatar service is asked: the default item set, and saving or reverting a look.
namespace RasterAvatarRequest {

using wire::Outgoing, wire::content, wire::text;

inline constexpr Outgoing GET_DEFAULT_AVATAR_ITEM_SET{"ava.gt.dis"};
inline constexpr Outgoing SAVE_AVATAR_WITH_PET{"ava.sv.pt", text("ad1"), text("ad2"), content()};
inline constexpr Outgoing REVERT_AVATAR{"ava.rva"};

} // namespace RasterAvatarRequest
} // namespace vesko
