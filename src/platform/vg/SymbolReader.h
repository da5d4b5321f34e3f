#pragma once

#include "platform/core/Result.h"
#include "platform/vg/DisplayObject.h"

namespace vesko::vg {

/// A new instance of a symbol, from SVG in the form that the bake leaves: self-contained, with its definitions in
/// `<defs>`, every object a `<g>` or a `<text>`, and groups placed by `transform`. See docs/art.md.
///
/// What an object asks of the bake (`atlas`, `fps`, `layout`) is kept as its properties of those names.
///
/// Each piece of artwork is drawn with only the definitions that it uses, and takes its outline and bounds from what
/// the bake wrote in (`withMeasures`). `Preparation::Whole` draws every piece with all of them and measures it afresh:
/// what the prepared symbol must look exactly like.
enum class Preparation { Trimmed, Whole };
Result<std::shared_ptr<DisplayObject>> readSymbol(std::string_view svg, std::string_view className = "",
                                                  Preparation preparation = Preparation::Trimmed);

/// The symbol with the outline and bounds of each piece of its artwork written onto its root, in the order of reading.
Result<std::string> withMeasures(std::string_view svg);

} // namespace vesko::vg
