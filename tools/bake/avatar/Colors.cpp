/*
 * Works out the four shades of a colour and writes them as the CSS classes and gradients that
 * drawings refer to. parseShades reads text into Shades, and paintsOf turns a map of roles to
 * Shades into markup, with one block of classes and one gradient for each role.
 */
#include "bake/avatar/Colors.h"

#include "bake/avatar/Source.h"

#include <fmt/format.h>

#include <charconv>

namespace vesko::bake::avatar {

namespace {

// Shadows and outlines lean towards violet, which keeps them from looking dirty.
constexpr std::uint32_t DARK_TINT = 0xD9CCE0;
constexpr std::uint32_t LINE_TINT = 0x8C7391;
// Light is let through such a tint, too, but as the negative.
constexpr std::uint32_t LIGHT_TINT = 0x9EA3B3;
constexpr std::uint32_t WHITE = 0xFFFFFF;

// Argument 0 is the role, followed by light, fill, dark and line; GRADIENT numbers them alike. The
// soft class finds its gradient by id, so both strings must build that id the same way.
constexpr std::string_view CLASSES = ".{0}{{fill:#{2:06X};stroke:#{4:06X}}}"
                                     ".{0}-soft{{fill:url(#{0}-gradient);stroke:#{4:06X}}}"
                                     ".{0}-deep{{fill:#{3:06X};stroke:#{4:06X}}}"
                                     ".{0}-flat{{fill:#{2:06X};stroke:none}}"
                                     ".{0}-light{{fill:#{1:06X};stroke:none}}"
                                     ".{0}-dark{{fill:#{3:06X};stroke:none}}"
                                     ".{0}-line{{fill:none;stroke:#{4:06X}}}"
                                     ".{0}-crease{{fill:none;stroke:#{3:06X}}}"
                                     ".{0}-thread{{fill:none;stroke:#{2:06X}}}"
                                     ".{0}-glint{{fill:none;stroke:#{1:06X}}}";

constexpr std::string_view GRADIENT = R"(<linearGradient id="{0}-gradient" x1=".3" y1="0" x2=".6" y2="1">)"
                                      R"(<stop offset="-.3" stop-color="#{1:06X}"/>)"
                                      R"(<stop offset=".4" stop-color="#{2:06X}"/>)"
                                      R"(<stop offset="1" stop-color="#{3:06X}"/></linearGradient>)";

std::uint32_t parseColor(const std::string& text) {
    std::uint32_t rgb = 0;
    const char* end = text.data() + text.size();
    // The length is checked first, so empty text is not indexed. The end check turns down text
    // such as #12G456, where reading stops early.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) {
        throw BakeError(fmt::format("\"{}\" is no colour of the form #RRGGBB", text));
    }
    return rgb;
}

std::uint32_t multiply(std::uint32_t color, std::uint32_t tint) {
    std::uint32_t result = 0;
    for (const int shift : {0, 8, 16}) {
        // The division rounds down and no channel spills into the next: 0x80 with 0xD9 gives 128 *
        // 217 / 255 = 108, or 0x6C.
        result |= (color >> shift & 0xFF) * (tint >> shift & 0xFF) / 0xFF << shift;
    }
    return result;
}

} // namespace

Shades parseShades(std::string_view text) {
    const std::vector<std::string> given = words(text);
    if (given.size() == 4) {
        return {parseColor(given[0]), parseColor(given[1]), parseColor(given[2]), parseColor(given[3])};
    }
    // Any count of words but four ends here, where the whole text must be one colour. The light
    // shade darkens the negative and turns it back: a red of 0x80 leaves 127, the tint's 0x9E
    // makes that 78, and 255 - 78 = 177.
    const std::uint32_t fill = parseColor(std::string(text));
    return {WHITE - multiply(WHITE - fill, LIGHT_TINT), fill, multiply(fill, DARK_TINT), multiply(fill, LINE_TINT)};
}

std::string paintsOf(const Colors& colors) {
    std::string classes;
    std::string gradients;
    for (const auto& [role, shades] : colors) {
        classes += fmt::format(CLASSES, role, shades.light, shades.fill, shades.dark, shades.line);
        gradients += fmt::format(GRADIENT, role, shades.light, shades.fill, shades.dark);
    }
    return fmt::format("<style>{}</style><defs>{}</defs>", classes, gradients);
}

} // namespace vesko::bake::avatar
