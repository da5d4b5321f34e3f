/*
 * Breaks text into lines and places each glyph once, in the constructor, so that `draw` only has
 * to add an origin. Text is split at line feeds into paragraphs, `addParagraph` splits those into
 * lines that fit the width, and `addLine` aligns each line and adds to the height and bounds.
 */
#include "platform/gpu/BitmapTextLayout.h"

#include "platform/gpu/Renderer.h"

namespace vesko {

namespace {

constexpr auto NOWHERE = std::u32string_view::npos;

} // namespace

BitmapTextLayout::BitmapTextLayout(std::shared_ptr<BitmapFont> font, std::u32string_view text, const TextFormat& format,
                                   double width)
    : _font(std::move(font)), _format(format), _width(width), _scale(format.size / _font->size()) {
    // Empty text gets no line at all, but "a\n" gets two: `start` is then 2, equal to the size,
    // and an empty paragraph follows.
    for (std::size_t start = 0; !text.empty() && start <= text.size();) {
        const std::size_t end = std::min(text.find(U'\n', start), text.size());
        addParagraph(text.substr(start, end - start));
        start = end + 1;
    }
}

void BitmapTextLayout::draw(Renderer& renderer, Point origin, std::uint32_t rgb) {
    for (const auto& [texture, position] : _placed)
        renderer.drawTexture(*texture, rgb, origin + position, _scale);
}

double BitmapTextLayout::kerningBefore(std::u32string_view line, std::size_t index) const {
    return _format.kerning && index > 0 ? _font->kerning(line[index - 1], line[index]) * _scale : 0;
}

double BitmapTextLayout::advanceOf(std::u32string_view line, std::size_t index) const {
    // The glyph is used unchecked, so a character that the font lacks must be taken out
    // beforehand.
    return kerningBefore(line, index) + _font->glyph(line[index])->advance * _scale;
}

/// At least one character, so that a box narrower than a letter still gets to the end of its text.
std::size_t BitmapTextLayout::fittingLength(std::u32string_view paragraph) const {
    double pen = 0;
    for (std::size_t index = 0; index < paragraph.size(); ++index) {
        pen += advanceOf(paragraph, index);
        // A space may hang over the edge, since `addParagraph` trims it from the end of the line.
        if (pen > _width && index > 0 && paragraph[index] != U' ')
            return index;
    }
    return paragraph.size();
}

void BitmapTextLayout::addParagraph(std::u32string_view paragraph) {
    // Runs at least once, so an empty paragraph still takes up a line.
    do {
        std::size_t length = fittingLength(paragraph);
        if (length < paragraph.size()) {
            // If 5 characters of "ab cdef" fit, the space at 2 is found and the line takes 3,
            // leaving "cdef". Without a space the word itself is broken.
            const std::size_t space = paragraph.rfind(U' ', length);
            if (space == NOWHERE)
                _breaksWord = true;
            else
                length = space + 1;
        }
        const std::u32string_view line = paragraph.substr(0, length);
        // For a line of spaces only, the search gives `npos`, and adding 1 wraps it to 0: an empty
        // line.
        addLine(line.substr(0, line.find_last_not_of(U' ') + 1));
        paragraph.remove_prefix(length);
    } while (!paragraph.empty());
}

void BitmapTextLayout::addLine(std::u32string_view line) {
    // Measured over the whole line first, because centred and right-aligned lines need the
    // remainder before the first glyph is placed.
    double spare = _width;
    for (std::size_t index = 0; index < line.size(); ++index)
        spare -= advanceOf(line, index);

    double pen = 0;
    if (_format.hAlign != HAlign::Left)
        pen = _format.hAlign == HAlign::Center ? spare / 2 : spare;

    for (std::size_t index = 0; index < line.size(); ++index) {
        const BitmapFont::Glyph& glyph = *_font->glyph(line[index]);
        // The pen has not moved past this character's kerning yet, so it is added here;
        // `advanceOf` includes it below.
        const Point corner = Point{pen + kerningBefore(line, index), _height} + glyph.offset * _scale;
        const Rect box{corner.x, corner.y, glyph.texture->width() * _scale, glyph.texture->height() * _scale};
        if (line[index] != U' ' && !box.empty()) {
            _placed.push_back({glyph.texture.get(), corner});
            _bounds = _bounds.united(box);
        }
        pen += advanceOf(line, index);
    }
    _height += _font->lineHeight() * _scale;
    ++_numLines;
}

} // namespace vesko
