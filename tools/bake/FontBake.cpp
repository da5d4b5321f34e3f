/*
 * Turns a list of fonts into PNG glyph sheets with XML descriptions. For each font, Pango measures
 * the characters that the typeface has, the digits are brought to one width, the glyphs are placed
 * in rows, and only then is the sheet made, since its height follows from the rows. Each glyph is
 * drawn and described from the same boxes, and kerning is added from measured pairs. The sheet and
 * its description are stored under each name of the font.
 */
#include "bake/FontBake.h"

#include "bake/BakeError.h"
#include "display/AssetRegistry.h"
#include "display/XmlOutput.h"
#include "platform/bitmap/Png.h"
#include "platform/core/Number.h"
#include "platform/core/Text.h"
#include "platform/core/Utf8.h"
#include "platform/io/Xml.h"
#include "platform/vg/Canvas.h"
#include "platform/vg/SymbolFormat.h"

#include <fmt/format.h>
#include <pango/pangocairo.h>

#include <bit>

namespace vesko::bake {
namespace {

constexpr int SHEET_WIDTH = 1024;
/// Transparent pixels around each glyph, so that smoothing neither cuts it nor picks up its neighbours.
constexpr int GLYPH_MARGIN = 2;
/// Pairs are kerned up to this character, and when they move by at least this many pixels.
constexpr char32_t LAST_KERNED = U'z';
constexpr double LEAST_KERNING = 0.25;

// Pango's contexts and layouts are GObjects, so they are released by dropping a reference and not
// by delete.
template <class T>
using Owned = std::unique_ptr<T, decltype(&g_object_unref)>;

/// One typeface at one size, unhinted, so that it scales evenly.
class Typesetter {
public:
    Typesetter(const char* typeface, int size) {
        cairo_font_options_t* options = cairo_font_options_create();
        // Hinting would fit outlines and advances to whole pixels at this one size.
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(_context.get(), options);
        cairo_font_options_destroy(options);
        // Unrounded positions keep the fractions of a pixel that the kerning is worked out from.
        pango_context_set_round_glyph_positions(_context.get(), false);

        PangoFontDescription* font = pango_font_description_from_string(typeface);
        // An absolute size is in device units and not in points, so the size of the font list is a
        // number of pixels.
        pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
        pango_layout_set_font_description(_layout.get(), font);
        pango_font_description_free(font);

        PangoAttrList* attributes = pango_attr_list_new();
        // Ligatures are off because the sheet holds single characters: a pair such as "fi" has to
        // be measured as two glyphs for its kerning to mean anything.
        pango_attr_list_insert(attributes, pango_attr_font_features_new("liga=0"));
        // Without fallback, a character that the typeface lacks counts as unknown and is not
        // borrowed from another font.
        pango_attr_list_insert(attributes, pango_attr_fallback_new(false));
        pango_layout_set_attributes(_layout.get(), attributes);
        pango_attr_list_unref(attributes);
    }

    bool has(char32_t character) { return pango_layout_get_unknown_glyphs_count(set({character})) == 0; }

    /// The pen's way through the text, and the height of the line.
    Point measure(const std::u32string& text) {
        int width = 0;
        int height = 0;
        pango_layout_get_size(set(text), &width, &height);
        return {pango_units_to_double(width), pango_units_to_double(height)};
    }

    /// What the character paints, from the pen at the top of the line.
    IntRect ink(char32_t character) {
        PangoRectangle box{};
        pango_layout_get_pixel_extents(set({character}), &box, nullptr);
        return {box.x, box.y, box.width, box.height};
    }

    void draw(char32_t character, Bitmap& sheet, int penX, int penY) {
        // The canvas is moved so that its origin is the pen, which is where the layout puts its
        // top left corner.
        vg::Canvas canvas(sheet, {Matrix::translation(penX, penY)});
        pango_cairo_layout_path(canvas.context(), set({character}));
        canvas.setColor(0xFFFFFF);
        cairo_fill(canvas.context());
    }

private:
    // One layout serves every measurement and drawing, so the returned pointer shows this text
    // only until the next call.
    PangoLayout* set(const std::u32string& text) {
        pango_layout_set_text(_layout.get(), utf8::encode(text).c_str(), -1);
        return _layout.get();
    }

    // The context is declared before the layout because the layout is created from it, and members
    // are initialised in the order of declaration.
    Owned<PangoContext> _context{pango_font_map_create_context(pango_cairo_font_map_get_default()), &g_object_unref};
    Owned<PangoLayout> _layout{pango_layout_new(_context.get()), &g_object_unref};
};

struct Glyph {
    char32_t character;
    IntRect box; ///< From the pen, with the margin.
    IntRect cell; ///< On the sheet.
    double advance;
    /// How far the ink is moved right of where the typeface puts it.
    int nudge = 0;
};

// The word "48-57" covers ten character codes, both ends included, and a lone "64" is its own
// first and last. Characters that the typeface lacks are left out without an error.
std::vector<Glyph> measureGlyphs(Typesetter& typesetter, std::string_view ranges) {
    std::vector<Glyph> glyphs;
    for (const std::string& range : vg::wordsOf(ranges)) {
        const std::vector<std::string> ends = split(range, "-");
        for (int code = toInt(ends.front()); code <= toInt(ends.back()); ++code) {
            const auto character = static_cast<char32_t>(code);
            if (typesetter.has(character)) {
                const IntRect box = typesetter.ink(character).inflated(GLYPH_MARGIN, GLYPH_MARGIN);
                glyphs.push_back({character, box, {}, typesetter.measure({character}).x});
            }
        }
    }
    return glyphs;
}

bool isDigit(char32_t character) {
    return character >= U'0' && character <= U'9';
}

/// Gives every digit the advance of the widest, its ink in the middle, so that numbers in a column line up digit by
/// digit and none looks spaced apart.
void makeFiguresTabular(std::vector<Glyph>& glyphs) {
    double widest = 0;
    for (const Glyph& glyph : glyphs)
        widest = isDigit(glyph.character) ? std::max(widest, glyph.advance) : widest;
    for (Glyph& glyph : glyphs) {
        if (isDigit(glyph.character)) {
            // If the widest digit advances 12 and this one 7, the spare 5 is halved to 2.5 and the
            // ink moves 3 pixels right.
            glyph.nudge = roundHalfUp((widest - glyph.advance) / 2);
            glyph.advance = widest;
        }
    }
}

/// Lays the glyphs out in rows, the highest first, and returns the height that they take.
int placeGlyphs(std::vector<Glyph>& glyphs) {
    // The sort is stable, so glyphs of equal height stay in the order of the list.
    std::ranges::stable_sort(glyphs, std::greater(), [](const Glyph& glyph) { return glyph.box.height; });
    IntRect previous;
    int bottom = 0;
    for (Glyph& glyph : glyphs) {
        // A row may be filled exactly: after a cell that ends at 1010, a box of 14 still fits and
        // one of 15 starts a new row. The new row begins at the lowest edge so far, and as heights
        // only fall, no later glyph reaches below the first of its row.
        const bool fitsRow = previous.right() + glyph.box.width <= SHEET_WIDTH;
        glyph.cell = {fitsRow ? previous.right() : 0, fitsRow ? previous.y : bottom, glyph.box.width, glyph.box.height};
        bottom = std::max(bottom, glyph.cell.bottom());
        previous = glyph.cell;
    }
    return bottom;
}

void describeGlyph(const Glyph& glyph, pugi::xml_node element) {
    addAttribute(element, "id", glyph.character);
    addAttribute(element, "x", glyph.cell.x);
    addAttribute(element, "y", glyph.cell.y);
    addAttribute(element, "width", glyph.cell.width);
    addAttribute(element, "height", glyph.cell.height);
    // The box includes the margin, so the offsets lead to the corner of the cell and not to the
    // ink.
    addAttribute(element, "xoffset", glyph.box.x + glyph.nudge);
    addAttribute(element, "yoffset", glyph.box.y);
    addAttribute(element, "xadvance", glyph.advance);
}

// The glyphs are taken by value because some are erased here, while the caller's list stays whole.
// Both orders of a pair are measured, since "AV" and "VA" may differ.
void describeKernings(Typesetter& typesetter, std::vector<Glyph> glyphs, pugi::xml_node kernings) {
    // Digits keep their one width beside anything.
    std::erase_if(glyphs, [](const Glyph& glyph) { return glyph.character > LAST_KERNED || isDigit(glyph.character); });
    for (const Glyph& first : glyphs) {
        for (const Glyph& second : glyphs) {
            const double together = typesetter.measure({first.character, second.character}).x;
            // What the pair measures beyond its two separate advances is the kerning, negative
            // when the letters move together. It is stored in quarter pixels: -0.6 is -2.4 steps,
            // which round to -2 and give -0.5.
            const double amount = together - first.advance - second.advance;
            if (std::abs(amount) >= LEAST_KERNING) {
                const pugi::xml_node element = kernings.append_child("kerning");
                addAttribute(element, "first", first.character);
                addAttribute(element, "second", second.character);
                addAttribute(element, "amount", roundHalfUp(amount / LEAST_KERNING) * LEAST_KERNING);
            }
        }
    }
}

void bakeFont(pugi::xml_node font, Archive::Files& entries) {
    const int size = toInt(font.attribute("size").value());
    Typesetter typesetter(font.attribute("typeface").value(), size);
    std::vector<Glyph> glyphs = measureGlyphs(typesetter, font.attribute("characters").value());
    // A size that is missing or not positive, or a list of characters of which none can be drawn,
    // stops the bake before a sheet is made.
    if (size <= 0 || glyphs.empty()) {
        throw BakeError("a font needs a size and some characters that its typeface has");
    }
    // This has to come before the descriptions, which read the advance and the nudge that it sets.
    makeFiguresTabular(glyphs);
    // Placing the glyphs also fills in their cells and reorders them, so it must precede the loop
    // below. The height is raised to a power of two: rows that take 300 pixels get a sheet of 512.
    Bitmap sheet(SHEET_WIDTH, static_cast<int>(std::bit_ceil(static_cast<unsigned>(placeGlyphs(glyphs)))));

    pugi::xml_document description;
    pugi::xml_node root = description.append_child("font");
    addAttribute(root.append_child("info"), "size", size);
    addAttribute(root.append_child("common"), "lineHeight", roundHalfUp(typesetter.measure(U"x").y));
    pugi::xml_node characters = root.append_child("chars");
    for (const Glyph& glyph : glyphs) {
        // The pen is set so that the box lands on its cell: with a box starting at -2 and a cell
        // at 100, the pen goes to 102.
        typesetter.draw(glyph.character, sheet, glyph.cell.x - glyph.box.x, glyph.cell.y - glyph.box.y);
        describeGlyph(glyph, characters.append_child("char"));
    }
    describeKernings(typesetter, glyphs, root.append_child("kernings"));

    // The names are separated by commas, and blanks around them are dropped.
    for (const std::string& name : split(font.attribute("names").value(), ",")) {
        entries[EmbeddedFont.pathOf(trim(name) + ".png")] = encodePng(sheet);
        entries[EmbeddedFont.pathOf(trim(name) + ".xml")] = toIndentedXml(root);
    }
}

} // namespace

// The text must parse as a whole before any font is baked. A list without fonts gives no entries.
Archive::Files bakeFonts(std::string_view fontList) {
    const std::optional<XmlDocument> list = XmlDocument::parse(fontList);
    if (!list) {
        throw BakeError("it is not well-formed XML");
    }
    Archive::Files entries;
    for (const pugi::xml_node font : list->root().children("font")) {
        bakeFont(font, entries);
    }
    return entries;
}

} // namespace vesko::bake
