#pragma once

#include "bake/SourceTree.h"
#include "platform/bitmap/Bitmap.h"

namespace vesko::bake {

/// A contact sheet for the artist: each source with its name, a clip with its frames, a button in both states.
/// Throws `BakeError`.
Bitmap drawPreview(SourceTree& tree, const std::vector<std::filesystem::path>& paths, int scale);

} // namespace vesko::bake
