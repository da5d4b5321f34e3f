#pragma once

#include "platform/gpu/Image.h"
#include "platform/vg/DisplayObject.h"

/// Turns the module's vector art into GPU textures.
namespace vesko::halloween::TextureConverter {

/// The pixels per unit of `generateImage`; 1 at first.
double scaleFactor();
void setScaleFactor(double factor);

/// Drawn at its own origin and at scale 1, so whatever lies left of or above the origin is cut off.
std::shared_ptr<Texture> convert2Texture(const vg::DisplayObject& object);
/// The whole drawing with a small margin, placed where the object is.
std::shared_ptr<Image> generateImage(const vg::DisplayObject& object);

} // namespace vesko::halloween::TextureConverter
