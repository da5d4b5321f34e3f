#pragma once

#include <map>
#include <memory>
#include <string>

namespace vesko {

class IRasterAvatar;

/// The avatars of the room, the player's included, by user id. No entry is null.
using AvatarRegistry = std::map<std::string, std::shared_ptr<IRasterAvatar>, std::less<>>;

} // namespace vesko
