#pragma once

#include "rasteravatarmobile/anim/Motion.h"

/// The sounds and pictures that effects name. They are fetched once, into the shared batch loader; until one has
/// arrived, its effect runs without it.
namespace vesko::EffectMedia {

void prefetch(const MotionList& effects);
/// Silent while the player has switched sound off.
void playSound(std::string_view path);

} // namespace vesko::EffectMedia
