#pragma once

#include "platform/gpu/DisplayObject.h"
#include "platform/gpu/TextFormat.h"

namespace vesko {

class TextLayout;

/// Text in a box, centred both ways at first. It wraps at the box's width and at "\n" and "\r". It is never cut off:
/// lines that do not fit reach out of the box.
class TextField : public DisplayObject {
public:
    TextField(double width, double height, std::string text = {}, std::string font = "_sans", double fontSize = 12,
              std::uint32_t rgb = 0x000000, bool bold = false);
    ~TextField() override;

    const std::string& text() const { return _text; }
    void setText(std::string text);

    /// A name given to `FontRegistry`, or else a device font.
    const std::string& fontName() const { return _format.font; }
    void setFontName(std::string font);
    double fontSize() const { return _format.size; }
    /// The size that the text is set in: less than the font size when it has been shrunk to fit.
    double shownFontSize() const;
    void setFontSize(double size);
    bool bold() const { return _format.bold; }
    void setBold(bool bold);
    /// On at first.
    bool kerning() const { return _format.kerning; }
    void setKerning(bool kerning);
    /// 0xRRGGBB.
    std::uint32_t color() const { return _color; }
    void setColor(std::uint32_t rgb) {
        if (changeTo(_color, rgb))
            ++_revision;
    }

    HAlign hAlign() const { return _format.hAlign; }
    void setHAlign(HAlign align);
    VAlign vAlign() const { return _vAlign; }
    void setVAlign(VAlign align) {
        if (changeTo(_vAlign, align))
            ++_revision;
    }

    /// The box takes the height that the wrapped text needs; its width stays.
    bool growsInHeight() const { return _growsInHeight; }
    void setGrowsInHeight(bool grows);
    /// The text is set smaller, when it must be, so that it stays inside the box with no word broken.
    bool shrinksToFit() const { return _shrinksToFit; }
    void setShrinksToFit(bool shrinks);

    /// With a device font, at most this many lines are set, the last one ending in an ellipsis; 0 is no limit.
    int maxLines() const { return _format.maxLines; }
    void setMaxLines(int lines);

    /// These two resize the box and leave the scale alone.
    void setWidth(double width) override;
    void setHeight(double height) override;
    /// The rectangle that the text really covers, in the field's own space.
    Rect textBounds() const;
    int numLines() const;
    /// Changes with whatever changes the text's own picture: not with its place, alpha or filter.
    int revision() const { return _revision; }

    Rect boundsThrough(const Matrix& matrix) const override;
    void dispose() override;
    void draw(Renderer& renderer) override;

private:
    TextLayout& layout() const;
    double boxHeight() const;
    double textTop() const;
    template <class Value>
    void change(Value& setting, Value value);

    double _width;
    double _height;
    std::string _text;
    TextFormat _format;
    std::uint32_t _color;
    VAlign _vAlign = VAlign::Center;
    bool _growsInHeight = false;
    bool _shrinksToFit = false;
    mutable std::unique_ptr<TextLayout> _layout;
    mutable double _shownSize = 0;
    mutable int _fontsRevision = 0;
    int _revision = 0;
};

} // namespace vesko
