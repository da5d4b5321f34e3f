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
    /// `markup` is a run of SVG elements; `definitions` holds the gradients, filters and styles that they refer to.
    /// `outline`, when the bake has measured it, spares a parse of the artwork at run time.
    explicit Artwork(std::string markup, std::shared_ptr<const std::string> definitions = nullptr,
                     std::optional<Rect> outline = std::nullopt);

    /// The whole pixels that it paints at scale 1, blur and shadows included.
    IntRect bounds() const { return picture().place; }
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
    Bitmap render(const Matrix& matrix, const IntRect& area) const;

    std::string _markup;
    std::shared_ptr<const std::string> _definitions;
    std::optional<Rect> _outline;
    mutable std::optional<Rendering> _picture;
};

} // namespace vesko::vg
