/*
 * Gives artwork a place to look up earlier drawings, the keys to find them by, and a byte form to
 * keep them in. The store hangs on the active services, so without them there is none. Packing
 * writes a fixed header and then the deflated pixels; unpacking checks the header against the real
 * size before it allocates or inflates. The two must agree on the order of the fields.
 */
#include "platform/vg/Renderings.h"

#include "platform/core/Services.h"
#include "platform/io/Md5.h"

#include <cairo.h>
#include <cstring>
#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <pango/pango.h>
#include <zlib.h>

namespace vesko::vg {
namespace {

// A type of its own for the pointer, because services are looked up by type.
struct Store {
    std::shared_ptr<Renderings> renderings;
};

constexpr char MAGIC[4] = {'V', 'K', 'R', '1'};

/// The magic, width, height, x, y and the length of the deflated pixels.
constexpr std::size_t HEADER_SIZE = sizeof(MAGIC) + 5 * sizeof(std::int32_t);

// Copies the value in the byte order of the machine, as `take` reads it back.
void put(std::string& bytes, std::int32_t value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof(value));
}

// Moves `at` past the value and does not check the end: the caller makes sure that a whole header
// is there.
std::int32_t take(std::string_view bytes, std::size_t& at) {
    std::int32_t value = 0;
    std::memcpy(&value, bytes.data() + at, sizeof(value));
    at += sizeof(value);
    return value;
}

} // namespace

void useRenderings(std::shared_ptr<Renderings> renderings) {
    instance<Store>().renderings = std::move(renderings);
}

// Null without active services, before a store was set, or after an empty pointer was set.
Renderings* renderings() {
    // Art is drawn outside a running app too, by tests of the drawing alone.
    const Services* services = Services::active();
    const Store* store = services ? services->find<Store>() : nullptr;
    return store ? store->renderings.get() : nullptr;
}

// The magic is hashed along with the versions, so a new byte layout also leads to new keys.
std::string renderingKey(std::string_view document) {
    // A new version of a library may draw the same document a little differently.
    // The versions that run, which a machine may have changed since the build.
    const std::string versions =
        fmt::format("{}.{}.{} {} {} {}\n", rsvg_major_version, rsvg_minor_version, rsvg_micro_version,
                    cairo_version_string(), pango_version_string(), std::string_view(MAGIC, sizeof(MAGIC)));
    std::string all;
    all.reserve(versions.size() + document.size());
    all.append(versions).append(document);
    return md5Hex(all);
}

std::string packRendering(const Rendering& rendering) {
    const Bitmap& pixels = rendering.pixels;
    return packRendering(pixels.premultiplied(), pixels.width(), pixels.height(), rendering.x, rendering.y);
}

std::string packRendering(std::span<const std::uint32_t> pixels, int width, int height, int x, int y) {
    const auto* source = reinterpret_cast<const Bytef*>(pixels.data());
    const uLong sourceSize = pixels.size_bytes();
    // The most that zlib can need for this input, so one call is enough. The variable goes in as
    // the room and comes back as the size used.
    uLongf deflatedSize = compressBound(sourceSize);
    std::string bytes(MAGIC, sizeof(MAGIC));
    put(bytes, width);
    put(bytes, height);
    put(bytes, x);
    put(bytes, y);
    // Holds the place of the length, which is known after deflating and then written over these
    // last four bytes of the header.
    put(bytes, 0);
    bytes.resize(HEADER_SIZE + deflatedSize);
    auto* target = reinterpret_cast<Bytef*>(bytes.data() + HEADER_SIZE);
    // Without pixels the result is a bare header with length 0. If deflating fails the result is
    // empty, which `unpackRendering` turns down as shorter than a header.
    if (sourceSize > 0 && compress2(target, &deflatedSize, source, sourceSize, Z_BEST_SPEED) != Z_OK) {
        return {};
    }
    bytes.resize(HEADER_SIZE + (sourceSize > 0 ? deflatedSize : 0));
    const auto length = static_cast<std::int32_t>(bytes.size() - HEADER_SIZE);
    std::memcpy(bytes.data() + HEADER_SIZE - sizeof(length), &length, sizeof(length));
    return bytes;
}

std::optional<Rendering> unpackRendering(std::string_view bytes) {
    if (bytes.size() < HEADER_SIZE || std::memcmp(bytes.data(), MAGIC, sizeof(MAGIC)) != 0) {
        return std::nullopt;
    }
    std::size_t at = sizeof(MAGIC);
    const std::int32_t width = take(bytes, at);
    const std::int32_t height = take(bytes, at);
    // Initialisers in braces run from left to right, so x is read before y, as they were written.
    Rendering rendering{.x = take(bytes, at), .y = take(bytes, at)};
    const std::int32_t length = take(bytes, at);
    const bool blank = width == 0 && height == 0;
    // The length must match the remaining bytes exactly, which refuses both missing and extra
    // ones. The sides are checked before a bitmap of that size is made.
    if (length < 0 || static_cast<std::size_t>(length) != bytes.size() - HEADER_SIZE ||
        (!blank && (width < 1 || height < 1 || width > Bitmap::MAX_SIDE || height > Bitmap::MAX_SIDE))) {
        return std::nullopt;
    }
    if (blank) {
        // A drawing of 0 by 0 is valid, and keeps its position, but must not carry any pixel data.
        return length == 0 ? std::optional(rendering) : std::nullopt;
    }
    rendering.pixels = Bitmap(width, height);
    const std::span<std::uint32_t> pixels = rendering.pixels.editPremultiplied();
    uLongf inflatedSize = pixels.size_bytes();
    const int status = uncompress(reinterpret_cast<Bytef*>(pixels.data()), &inflatedSize,
                                  reinterpret_cast<const Bytef*>(bytes.data() + HEADER_SIZE), length);
    // A stream can end properly and still hold too little: 2 by 3 pixels need exactly 24 bytes.
    if (status != Z_OK || inflatedSize != pixels.size_bytes()) {
        return std::nullopt;
    }
    return rendering;
}

} // namespace vesko::vg
