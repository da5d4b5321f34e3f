#pragma once

#include "platform/vg/Clip.h"

namespace vesko {
class Sound;
}

/// The symbols and sounds that are linked in with the module, by class name. A name may be qualified by its package.
namespace vesko::halloween::ModuleArt {

inline constexpr int WIDTH = 800;
inline constexpr int HEIGHT = 520;

/// Null when there is no such symbol.
std::shared_ptr<vg::DisplayObject> make(std::string_view className);
/// An empty clip when there is no such clip.
std::shared_ptr<vg::Clip> clip(std::string_view className);
/// Null when there is no such sound.
std::shared_ptr<Sound> sound(std::string_view className);

} // namespace vesko::halloween::ModuleArt
