#pragma once

#include <memory>

namespace vesko {

class Image;

/// The few pictures of avatars that are compiled into the app. All avatars share their textures.
namespace AvatarArt {

void registerClickArea();
void installPalettes();

std::shared_ptr<Image> makeClickArea();
std::shared_ptr<Image> makeNameShadow();

} // namespace AvatarArt

} // namespace vesko
