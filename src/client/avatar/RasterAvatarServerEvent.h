#pragma once

#include "client/net/ClientEvent.h"

namespace vesko {

struct UserAsset;

/// What the avatar service hears.
namespace RasterAvatarServerEvent {

using wire::Incoming, wire::list;

inline constexpr Incoming GET_DEFAULT_AVATAR_ITEM_SET_OK{"ava.gt.dis.ok", list<UserAsset>("ust")};

// The connection hears these by itself too.
using ClientEvent::AVATAR_UPDATE;
using ClientEvent::BUDDY_AVATAR_UPDATE;
using ClientEvent::SAVE_AVATAR_OK;

inline constexpr const wire::Row* MESSAGES[] = {
    &GET_DEFAULT_AVATAR_ITEM_SET_OK,
    &SAVE_AVATAR_OK,
    &BUDDY_AVATAR_UPDATE,
    &AVATAR_UPDATE,
};

} // namespace RasterAvatarServerEvent
} // namespace vesko
