#pragma once

#include "platform/vg/DisplayObject.h"

#include <optional>
#include <string_view>

namespace vesko::halloween {

/// An object's class and the class that it derives from directly, by qualified name. A symbol of the module's art is
/// a class of its own, made from the kind of object that it is drawn as.
struct ClassNames {
    std::string_view name;
    std::string_view base;
};

/// None for an object of a class that the module does not know.
std::optional<ClassNames> classNamesOf(const vg::DisplayObject& object);

} // namespace vesko::halloween
