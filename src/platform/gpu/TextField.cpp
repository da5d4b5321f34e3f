/*
 * Sets text in a box by way of a layout that is made when first needed and then kept. Setters that
 * affect wrapping or fitting go through change(), which drops the layout and raises the revision;
 * measuring and drawing ask layout(), which makes it anew. Colour and vertical alignment are
 * applied to the finished layout, so changing them leaves it in place.
 */
#include "platform/gpu/TextField.h"

#include "platform/gpu/FontRegistry.h"
#include "platform/gpu/TextLayout.h"

namespace vesko {

namespace {

constexpr double SMALLEST_SIZE = 6;
constexpr double SHRINK_STEP = 0.94;

} // namespace

TextField::TextField(double width, double height, std::string text, std::string font, double fontSize,
                     std::uint32_t rgb, bool bold)
    : _width(width), _height(height), _text(std::move(text)), _format{std::move(font), fontSize, bold}, _color(rgb) {}

// Defined here because the header only declares TextLayout, and the unique pointer needs the whole
// type to delete it.
TextField::~TextField() = default;

template <class Value>
void TextField::change(Value& setting, Value value) {
    if (changeTo(setting, std::move(value))) {
        _layout.reset();
        ++_revision;
    }
}

void TextField::setText(std::string text) {
    change(_text, std::move(text));
}

void TextField::setFontName(std::string font) {
    change(_format.font, std::move(font));
}

void TextField::setFontSize(double size) {
    change(_format.size, size);
}

void TextField::setBold(bool bold) {
    change(_format.bold, bold);
}

void TextField::setKerning(bool kerning) {
    change(_format.kerning, kerning);
}

void TextField::setHAlign(HAlign align) {
    change(_format.hAlign, align);
}

void TextField::setGrowsInHeight(bool grows) {
    change(_growsInHeight, grows);
}

void TextField::setShrinksToFit(bool shrinks) {
    change(_shrinksToFit, shrinks);
}

void TextField::setMaxLines(int lines) {
    // Negative numbers become 0, which is no limit.
    change(_format.maxLines, std::max(lines, 0));
}

void TextField::setWidth(double width) {
    change(_width, width);
}

void TextField::setHeight(double height) {
    change(_height, height);
}

Rect TextField::textBounds() const {
    return layout().bounds().moved(0, textTop());
}

double TextField::shownFontSize() const {
    layout();
    return _shownSize;
}

int TextField::numLines() const {
    return layout().numLines();
}

Rect TextField::boundsThrough(const Matrix& matrix) const {
    return matrix.bounds({0, 0, _width, boxHeight()});
}

void TextField::dispose() {
    _layout.reset();
    DisplayObject::dispose();
}

void TextField::draw(Renderer& renderer) {
    if (!_text.empty())
        layout().draw(renderer, {0, textTop()}, _color);
}

TextLayout& TextField::layout() const {
    // The same font name may lead to other glyphs once the registry has changed, so a kept layout
    // is valid for one registry revision only.
    if (_layout && _fontsRevision == fonts().revision())
        return *_layout;

    const auto fits = [this] {
        // One line may be taller than its box and still look right: fonts leave room above and below their letters.
        const double needed = _layout->numLines() > 1 ? _layout->height() : _layout->bounds().height;
        return !_layout->breaksWord() && (_growsInHeight || needed <= _height);
    };
    TextFormat format = _format;
    // The first size is set whatever it is, and the last one tried stays even if it does not fit.
    // From 12 the sizes go 12, 11.28, 10.6 and so on to about 6.08; the next, 5.71, is below the
    // smallest and is not tried.
    do {
        _layout = TextLayout::make(_text, format, _width);
        _shownSize = format.size;
        format.size *= SHRINK_STEP;
    } while (_shrinksToFit && format.size >= SMALLEST_SIZE && !fits());

    _fontsRevision = fonts().revision();
    return *_layout;
}

double TextField::boxHeight() const {
    return _growsInHeight ? std::ceil(layout().height()) : _height;
}

double TextField::textTop() const {
    if (_vAlign == VAlign::Top)
        return 0;
    // Negative when the text is taller than the box: 30 in a box of 20 starts at -5 when centred
    // and at -10 when at the bottom.
    const double spare = boxHeight() - layout().height();
    return _vAlign == VAlign::Center ? spare / 2 : spare;
}

} // namespace vesko
