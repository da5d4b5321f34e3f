/*
 * Lays out text with Pango once, in the constructor, and measures it there; the caret methods and
 * draw then query that same layout. Positions outside are in pixels and characters, while Pango
 * counts in its own units and UTF-8 bytes, so each method converts on the way in and out. The
 * painted picture is kept between frames, and showOnly narrows the part of it that is painted.
 */
#include "platform/gpu/DeviceTextLayout.h"

#include "platform/core/Number.h"
#include "platform/core/Text.h"
#include "platform/core/Utf8.h"
#include "platform/gpu/Renderer.h"
#include "platform/vg/Canvas.h"

#include <pango/pangocairo.h>

namespace vesko {

namespace {

constexpr const char* BOLD_FAMILY = "Quicksand,sans-serif";
/// The regular weight is too thin to read at small sizes, and the medium one is installed as a family of its own.
constexpr const char* PLAIN_FAMILY = "Quicksand Medium,Quicksand,sans-serif";
constexpr double LARGEST_SIZE = 1000;

double toPixels(int pangoUnits) {
    return pango_units_to_double(pangoUnits);
}

// Pango has 1024 units to a pixel, so 1.5 pixels become 1536.
int toUnits(double pixels) {
    return roundToInt(pixels * PANGO_SCALE);
}

PangoAlignment toPango(HAlign align) {
    if (align == HAlign::Center)
        return PANGO_ALIGN_CENTER;
    return align == HAlign::Left ? PANGO_ALIGN_LEFT : PANGO_ALIGN_RIGHT;
}

/// Unhinted, so that the lines break in the same places at every screen density.
PangoLayout* newLayout(const TextFormat& format) {
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context, FALSE);
    PangoLayout* layout = pango_layout_new(context);
    // The layout holds its own reference to the context, so this one can go.
    g_object_unref(context);

    const bool heavy = format.bold || contains(format.font, "Black") || contains(format.font, "Round");
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, heavy ? BOLD_FAMILY : PLAIN_FAMILY);
    pango_font_description_set_weight(font, heavy ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    // The absolute size is in pixels rather than points, which keeps the screen's resolution
    // setting out of it. The lower bound keeps a size of zero or less valid.
    pango_font_description_set_absolute_size(font, std::max(1, toUnits(std::min(format.size, LARGEST_SIZE))));
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);

    // A ligature would leave the caret nowhere to stand between its letters.
    PangoAttrList* features = pango_attr_list_new();
    // The list takes ownership of each attribute inserted, so they are not freed here.
    pango_attr_list_insert(features, pango_attr_font_features_new(format.kerning ? "liga=0" : "liga=0,kern=0"));
    pango_attr_list_insert(features, pango_attr_insert_hyphens_new(FALSE));
    pango_layout_set_attributes(layout, features);
    pango_attr_list_unref(features);
    return layout;
}

} // namespace

DeviceTextLayout::DeviceTextLayout(std::u32string_view text, const TextFormat& format, std::optional<double> width)
    : _text(utf8::encode(text)), _layout(newLayout(format)) {
    pango_layout_set_text(_layout, _text.c_str(), -1);
    // Without a width, line breaks in the text do not start a new line.
    pango_layout_set_single_paragraph_mode(_layout, !width);
    if (width) {
        // A negative width would turn wrapping off in Pango, so a width of zero or less becomes
        // one unit.
        pango_layout_set_width(_layout, std::max(1, toUnits(*width)));
        pango_layout_set_alignment(_layout, toPango(format.hAlign));
        if (format.maxLines > 0) {
            // A negative height is a number of lines to Pango, not a distance: -2 allows two lines
            // in each paragraph.
            pango_layout_set_height(_layout, -format.maxLines);
            pango_layout_set_ellipsize(_layout, PANGO_ELLIPSIZE_END);
        }
        int widest = 0;
        pango_layout_get_size(_layout, &widest, nullptr);
        // Wrapping first goes between words. A line still wider than the limit holds a word that
        // cannot fit, and then breaks inside words are allowed too.
        _breaksWord = widest > pango_layout_get_width(_layout);
        if (_breaksWord)
            pango_layout_set_wrap(_layout, PANGO_WRAP_WORD_CHAR);
    }

    PangoRectangle ink;
    PangoRectangle lines;
    pango_layout_get_extents(_layout, &ink, &lines);
    _bounds = _drawnArea = {toPixels(ink.x), toPixels(ink.y), toPixels(ink.width), toPixels(ink.height)};
    // Pango gives even empty text one line with a height, so those values are not taken over.
    if (!_text.empty()) {
        _height = toPixels(lines.height);
        _numLines = pango_layout_get_line_count(_layout);
    }
}

DeviceTextLayout::~DeviceTextLayout() {
    g_object_unref(_layout);
}

double DeviceTextLayout::caretX(std::size_t index) const {
    PangoRectangle caret;
    // Pango wants a byte offset: in "éab", character 2 starts at byte 3.
    pango_layout_get_cursor_pos(_layout, static_cast<int>(utf8::substr(_text, 0, index).size()), &caret, nullptr);
    return toPixels(caret.x);
}

std::size_t DeviceTextLayout::indexAt(double x) const {
    int byte = 0;
    int trailing = 0;
    pango_layout_xy_to_index(_layout, toUnits(x), 0, &byte, &trailing);
    // The trailing count is added when x falls in the right half of a character: in "éab", the
    // right half of "a" gives byte 2 and trailing 1, hence index 2.
    return utf8::length(std::string_view(_text).substr(0, byte)) + trailing;
}

void DeviceTextLayout::showOnly(double left, double right) {
    _drawnArea = _bounds.intersection(Rect::fromEdges(left, _bounds.y, right, _bounds.bottom()));
}

void DeviceTextLayout::draw(Renderer& renderer, Point origin, std::uint32_t rgb) {
    // White takes on the tint exactly, so a new colour needs no new painting.
    const auto paintWhite = [this](vg::Canvas& canvas) {
        canvas.setColor(0xFFFFFF);
        pango_cairo_show_layout(canvas.context(), _layout);
    };
    _picture.draw(renderer, _drawnArea, paintWhite, rgb, renderer.snapped(origin));
}

} // namespace vesko
