/*
 * Declares a layout that is worked out in full when it is made and then drawn at any origin or
 * colour.
 */
#pragma once

#include "platform/gpu/BitmapFont.h"
#include "platform/gpu/TextLayout.h"

#include <vector>

namespace vesko {

/// Text set glyph by glyph from a bitmap font, which must have all of its characters.
class BitmapTextLayout final : public TextLayout {
public:
    BitmapTextLayout(std::shared_ptr<BitmapFont> font, std::u32string_view text, const TextFormat& format,
                     double width);

    void draw(Renderer& renderer, Point origin, std::uint32_t rgb) override;

private:
    struct Placed {
        // Not owned: `_font`, held by the same layout, keeps the glyph textures alive.
        const Texture* texture;
        // Scaled, and relative to the origin given to `draw`.
        Point position;
    };

    double kerningBefore(std::u32string_view line, std::size_t index) const;
    double advanceOf(std::u32string_view line, std::size_t index) const;
    std::size_t fittingLength(std::u32string_view paragraph) const;
    void addParagraph(std::u32string_view paragraph);
    void addLine(std::u32string_view line);

    std::shared_ptr<BitmapFont> _font;
    TextFormat _format;
    double _width;
    // From the font's own size to the format's: 16 for a font of size 32 gives 0.5.
    double _scale;
    std::vector<Placed> _placed;
};

} // namespace vesko
