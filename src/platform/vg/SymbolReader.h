#pragma once

#include "platform/core/Result.h"
#include "platform/vg/DisplayObject.h"

namespace vesko::vg {

/// A new instance of a symbol, from SVG in the form that the bake leaves: self-contained, with its definitions in
/// `<defs>`, every object a `<g>` or a `<text>`, and groups placed by `transform`. See docs/art.md.
///
/// What an object asks of the bake (`atlas`, `fps`, `layout`) is kept as its properties of those names.
Result<std::shared_ptr<DisplayObject>> readSymbol(std::string_view svg, std::string_view className = "");

} // namespace vesko::vg
