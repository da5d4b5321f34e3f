#pragma once

#include "platform/vg/Container.h"

namespace vesko::vg {

/// A container that is a part of its own: it becomes a node of a layout, and the pointer can pick it.
class Sprite : public Container {};

} // namespace vesko::vg
