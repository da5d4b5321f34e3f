#pragma once

#include "platform/core/Geometry.h"
#include "platform/gpu/TextFormat.h"

#include <memory>
#include <string_view>

namespace vesko {

class Renderer;

/// A text that has been wrapped and aligned in a given width. Its first line starts at y = 0.
class TextLayout {
public:
    /// With the format's bitmap font if there is one and it has every character, else with the device font.
    static std::unique_ptr<TextLayout> make(std::string_view text, const TextFormat& format, double width);

    virtual ~TextLayout() = default;

    /// What the letters cover.
    const Rect& bounds() const { return _bounds; }
    /// Of all the lines together.
    double height() const { return _height; }
    int numLines() const { return _numLines; }
    /// A word was wider than a line.
    bool breaksWord() const { return _breaksWord; }

    virtual void draw(Renderer& renderer, Point origin, std::uint32_t rgb) = 0;

protected:
    Rect _bounds;
    double _height = 0;
    int _numLines = 0;
    bool _breaksWord = false;
};

} // namespace vesko
