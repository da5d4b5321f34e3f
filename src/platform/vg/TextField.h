#pragma once

#include "platform/vg/DisplayObject.h"

namespace vesko::vg {

enum class TextAlign { Left, Center, Right, Justify };

struct TextFormat {
    /// The name that a GPU text field made from this one asks for. The vector field always draws in the art's typeface.
    std::string font = "VAGRounded BT";
    double size = 16;
    std::uint32_t color = 0x15406D;
    TextAlign align = TextAlign::Center;
    bool operator==(const TextFormat&) const = default;
};

/// A box of text that code can change, wrapped to the box's width and centred in its height.
class TextField final : public DisplayObject {
public:
    enum class Type { Dynamic, Input };

    TextField(double boxWidth, double boxHeight, Type type = Type::Dynamic)
        : _box{0, 0, boxWidth, boxHeight}, _type(type) {}

    Type type() const { return _type; }
    const std::string& text() const { return _text; }
    void setText(std::string_view text) { change(_text, text); }
    const TextFormat& format() const { return _format; }
    void setFormat(TextFormat format) { change(_format, std::move(format)); }

private:
    Rect contentBounds(const Matrix& matrix) const override { return matrix.bounds(_box); }
    void drawContent(Bitmap& target, const Paint& paint) const override;

    Rect _box;
    Type _type;
    std::string _text;
    TextFormat _format;
};

} // namespace vesko::vg
