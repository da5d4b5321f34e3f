#pragma once

#include "platform/bitmap/Bitmap.h"
#include "platform/vg/Paint.h"

#include <memory>
#include <optional>
#include <string>

namespace vesko::vg {

/// A piece of plain SVG: the leaves of the vector display list. Markup that cannot be read paints nothing.
class Artwork {
public:
    /// What measuring the artwork gives, which the bake does once for every start.
    struct Measures {
        Rect outline;
        IntRect bounds;
    };

    /// `markup` is a run of SVG elements; `definitions` holds the gradients, filters and styles that they refer to.
    /// `measures`, when the bake has taken them, spare a parse and a drawing of the artwork at run time.
    explicit Artwork(std::string markup, std::shared_ptr<const std::string> definitions = nullptr,
                     std::optional<Measures> measures = std::nullopt);

    /// The whole pixels that it paints at scale 1, blur and shadows included.
    IntRect bounds() const { return _measures ? _measures->bounds : picture().place; }
    bool paints(Point point) const;

    /// What its shapes cover, without what blur and shadows add: the start of its measuring.
    Rect outline() const;

    /// Lays the artwork over what `target` holds.
    void draw(Bitmap& target, const Paint& paint = {}) const;

private:
    /// The artwork at scale 1. Measuring it takes a drawing anyway, and most drawings are at that scale.
    struct Rendering {
        Bitmap pixels;
        IntRect place;
    };

    const Rendering& picture() const;
    std::string document(const Matrix& matrix, int width, int height) const;
    /// With `keep`, the drawing is looked for in the running store first, and kept there after.
    Bitmap render(const Matrix& matrix, const IntRect& area, bool keep = true) const;

    std::string _markup;
    std::shared_ptr<const std::string> _definitions;
    std::optional<Measures> _measures;
    mutable std::optional<Rendering> _picture;
};

} // namespace vesko::vg
