#pragma once

#include "platform/gpu/MadePicture.h"
#include "platform/gpu/TextLayout.h"

using PangoLayout = struct _PangoLayout;

namespace vesko {

/// Text set by Pango. Every device font is drawn with the one family that is installed with the app, so that text
/// takes the same room on every machine; characters that it lacks come from the machine's other fonts.
class DeviceTextLayout final : public TextLayout {
public:
    /// Without a width, the text is one line that starts at x = 0.
    DeviceTextLayout(std::u32string_view text, const TextFormat& format, std::optional<double> width);
    DeviceTextLayout(const DeviceTextLayout&) = delete;
    DeviceTextLayout& operator=(const DeviceTextLayout&) = delete;
    ~DeviceTextLayout() override;

    /// For a single line: where the caret stands before a character, and the character before which it lands at `x`.
    double caretX(std::size_t index) const;
    std::size_t indexAt(double x) const;
    /// Only this stretch of a line that may be very long is drawn.
    void showOnly(double left, double right);

    void draw(Renderer& renderer, Point origin, std::uint32_t rgb) override;

private:
    std::string _text;
    PangoLayout* _layout;
    Rect _drawnArea;
    MadePicture _picture;
};

} // namespace vesko
