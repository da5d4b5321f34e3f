/*
 * Draws a text field by letting Pango wrap and align the text to the box, then filling the
 * letters' outlines through Cairo. An empty text draws nothing.
 */
#include "platform/vg/TextField.h"

#include "platform/core/Number.h"
#include "platform/core/Utf8.h"
#include "platform/vg/Canvas.h"

#include <pango/pangocairo.h>

namespace vesko::vg {
namespace {

constexpr const char* TYPEFACE = "Quicksand Bold";

PangoAlignment toPango(TextAlign align) {
    switch (align) {
    case TextAlign::Center:
        return PANGO_ALIGN_CENTER;
    case TextAlign::Right:
        return PANGO_ALIGN_RIGHT;
    // Justified text lands here too: stretching is switched on separately, and lines that are not
    // stretched start at the left.
    default:
        return PANGO_ALIGN_LEFT;
    }
}

} // namespace

void TextField::drawContent(Bitmap& target, const Paint& paint) const {
    if (_text.empty()) {
        return;
    }
    Canvas canvas(target, paint);
    PangoLayout* layout = pango_cairo_create_layout(canvas.context());
    PangoFontDescription* font = pango_font_description_from_string(TYPEFACE);
    pango_font_description_set_absolute_size(font, _format.size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    // The layout keeps its own copy of the description, so this one can go at once.
    pango_font_description_free(font);
    pango_layout_set_width(layout, toInt(_box.width * PANGO_SCALE));
    pango_layout_set_alignment(layout, toPango(_format.align));
    pango_layout_set_justify(layout, _format.align == TextAlign::Justify);
    pango_layout_set_text(layout, utf8::encode(utf8::decode(_text)).c_str(), -1);

    int textHeight = 0;
    pango_layout_get_pixel_size(layout, nullptr, &textHeight);
    // Text 24 high in a box of 40 starts at 8. Text higher than the box starts above it and
    // overflows equally at both ends.
    cairo_move_to(canvas.context(), 0, (_box.height - textHeight) / 2);
    // As outlines, the letters are smoothed in grey and keep their shape under any transform.
    pango_cairo_layout_path(canvas.context(), layout);
    canvas.setColor(_format.color);
    cairo_fill(canvas.context());
    g_object_unref(layout);
}

} // namespace vesko::vg
