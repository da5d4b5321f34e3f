#pragma once

#include "platform/bitmap/Bitmap.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vesko::vg {

/// Pixels that librsvg drew, and where their top-left corner lies in the space that they were drawn in.
struct Rendering {
    Bitmap pixels;
    int x = 0;
    int y = 0;
};

/// Where artwork keeps what it has drawn, so that a document that is the same on every run is drawn once. A key
/// names everything that the pixels follow from: two documents of one key draw the same pixels.
class Renderings {
public:
    virtual ~Renderings() = default;

    /// None when nothing is kept under the key, or when what was kept there cannot be read.
    virtual std::optional<Rendering> find(const std::string& key) = 0;
    virtual void keep(const std::string& key, const Rendering& rendering) = 0;
};

/// The store that artwork asks before it draws, and tells what it drew; none at first, and then every drawing is new.
void useRenderings(std::shared_ptr<Renderings> renderings);
Renderings* renderings();

/// The key of what librsvg draws of `document`, in the versions of the libraries that draw it.
std::string renderingKey(std::string_view document);

/// A rendering as bytes: a short header, and the premultiplied pixels as stored, deflated.
std::string packRendering(const Rendering& rendering);
/// The same of pixels that are not in a bitmap: `width * height` premultiplied words, row by row.
std::string packRendering(std::span<const std::uint32_t> pixels, int width, int height, int x, int y);
/// None for bytes that are damaged, cut short or of another kind.
std::optional<Rendering> unpackRendering(std::string_view bytes);

} // namespace vesko::vg
