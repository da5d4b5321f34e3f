/*
 * Converts between UTF-8 bytes and code points, and cuts text for showing. Sequences of more than
 * one byte are read by `take` alone, which shortens the view it is given, so its callers loop
 * until that view is empty. `length` and `substr` decode the whole text first, so their cost grows
 * with it, while `shortened` walks the bytes and stops early.
 */
#include "platform/core/Utf8.h"

#include <glib.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>

namespace vesko::utf8 {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
/// The first character that needs a sequence of 2, 3 and 4 bytes.
constexpr char32_t FIRST_OF_SIZE[] = {0, 0, 0x80, 0x800, 0x10000};

bool isCharacter(char32_t c) {
    return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

constexpr char32_t JOINER = 0x200D;
constexpr char32_t FIRST_SKIN_TONE = 0x1F3FB;
constexpr char32_t LAST_SKIN_TONE = 0x1F3FF;

/// Combining marks, and the variation selectors among them.
bool isMark(char32_t c) {
    return g_unichar_ismark(static_cast<gunichar>(c));
}

/// Takes one character off the front of `text`, or one byte when no valid sequence starts there.
std::optional<char32_t> take(std::string_view& text) {
    // `front` needs a byte to be there, so callers check for empty text first.
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;

    // The leading one bits give the length: 0xE2 is 1110 0010, so 3. A stray continuation byte
    // gives 1 and is refused. On each failure only the lead byte is gone, so the bytes after it
    // are tried again on their own.
    const auto size = static_cast<std::size_t>(std::countl_one(lead));
    if (size < 2 || size > 4 || text.size() < size - 1)
        return std::nullopt;
    // For E2 82 AC the mask is 0x0F, which leaves 2; the next bytes make it 0x82 and then 0x20AC.
    char32_t c = lead & (0x7F >> size);
    for (const char next : text.substr(0, size - 1)) {
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        c = c << 6 | (next & 0x3F);
    }
    // Refuses a character written in more bytes than it needs, such as C0 80 for 0, as well as
    // surrogates.
    if (c < FIRST_OF_SIZE[size] || !isCharacter(c))
        return std::nullopt;
    text.remove_prefix(size - 1);
    return c;
}

} // namespace

bool isValid(std::string_view text) {
    // Most text is ASCII from end to end, so pass over that a word at a time.
    constexpr std::uint64_t HIGH_BITS = 0x8080808080808080;
    for (std::uint64_t word = 0; text.size() >= sizeof word; text.remove_prefix(sizeof word)) {
        // Copied because the text need not be aligned for a 64-bit read.
        std::memcpy(&word, text.data(), sizeof word);
        if (word & HIGH_BITS)
            break;
    }

    while (!text.empty()) {
        if (static_cast<unsigned char>(text.front()) < 0x80)
            text.remove_prefix(1);
        else if (!take(text))
            return false;
    }
    return true;
}

std::u32string decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty())
        characters += take(text).value_or(REPLACEMENT);
    return characters;
}

std::string encode(std::u32string_view characters) {
    std::string text;
    for (char32_t c : characters) {
        if (!isCharacter(c))
            c = REPLACEMENT;
        int size = 4;
        // Ends at 1 at the latest, because the entry for 1 is 0. 0x20AC is below 0x10000 but not
        // below 0x800, so it takes 3 bytes.
        while (c < FIRST_OF_SIZE[size])
            --size;
        // For 3 bytes this is 0x1FE0; the cast to `char` keeps only the low byte, 0xE0 with the
        // top bits of the character.
        const int lead = size == 1 ? 0 : 0xFF00 >> size;
        text += static_cast<char>(lead | c >> 6 * (size - 1));
        for (int shift = 6 * (size - 2); shift >= 0; shift -= 6)
            text += static_cast<char>(0x80 | (c >> shift & 0x3F));
    }
    return text;
}

std::size_t length(std::string_view text) {
    return decode(text).size();
}

std::string substr(std::string_view text, std::size_t first, std::size_t count) {
    const std::u32string characters = decode(text);
    // `substr` of a view throws when it starts past the end, hence the `min`.
    return encode(std::u32string_view(characters).substr(std::min(first, characters.size()), count));
}

std::string shortened(std::string_view text, std::size_t count, std::size_t marksEach, bool* cut) {
    // Marks beyond `marksEach` are passed over, but not without end.
    constexpr std::size_t SCANNED_EACH = 16;
    const std::size_t scanLimit = count * SCANNED_EACH;
    std::string kept;
    std::size_t scanned = 0;
    std::size_t characters = 0;
    std::size_t clusterStart = 0;
    std::size_t marks = 0;
    bool joined = false;
    while (!text.empty()) {
        const std::string_view rest = text;
        const std::optional<char32_t> c = take(text);
        // The bytes as they came, so an invalid byte is kept unchanged. It has no character, so it
        // never clings and starts a cluster of its own.
        const std::string_view bytes = rest.substr(0, rest.size() - text.size());
        const bool mark = c && isMark(*c);
        const bool clings = c && (mark || *c == JOINER || joined || (*c >= FIRST_SKIN_TONE && *c <= LAST_SKIN_TONE));
        joined = c == JOINER;
        const bool surplus = mark && marks >= marksEach;
        // Surplus marks count towards the scan though not towards `characters`, so a long run of
        // them still ends the loop.
        const bool full = characters == count || ++scanned > scanLimit;
        if (surplus && !full)
            continue;
        if (full) {
            // Half a cluster looks broken: leave it out, unless it is all there is.
            if (clings && !surplus && clusterStart > 0)
                kept.resize(clusterStart);
            if (cut)
                *cut = true;
            return kept;
        }
        if (!clings) {
            clusterStart = kept.size();
            marks = 0;
        }
        marks += mark ? 1 : 0;
        kept += bytes;
        ++characters;
    }
    if (cut)
        *cut = false;
    return kept;
}

} // namespace vesko::utf8
