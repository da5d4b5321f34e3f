/*
 * Converts between PNG bytes and bitmaps with libpng's simplified interface, passing straight
 * 32-bit words both ways. Both readers start with `readHead`, so the sides are checked before
 * `decodePng` reserves memory for pixels.
 */
#include "platform/bitmap/Png.h"

#include <png.h>

#include <bit>
#include <utility>

namespace vesko {
namespace {

/// The byte order of a 0xAARRGGBB word in memory.
constexpr png_uint_32 PIXEL_FORMAT = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;

/// After success the caller finishes the read or frees the image.
bool readHead(png_image& image, std::string_view bytes) {
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        return false;
    }
    if (image.width > Bitmap::MAX_SIDE || image.height > Bitmap::MAX_SIDE) {
        png_image_free(&image);
        return false;
    }
    return true;
}

} // namespace

std::optional<IntRect> measurePng(std::string_view bytes) {
    png_image image{};
    if (!readHead(image, bytes)) {
        return std::nullopt;
    }
    // Frees only libpng's working state; width and height stay in the struct.
    png_image_free(&image);
    return IntRect{0, 0, static_cast<int>(image.width), static_cast<int>(image.height)};
}

std::optional<Bitmap> decodePng(std::string_view bytes) {
    png_image image{};
    if (!readHead(image, bytes)) {
        return std::nullopt;
    }
    // Set after the head is read, because that step stores the file's own format here.
    image.format = PIXEL_FORMAT;
    Bitmap::Pixels colors(static_cast<std::size_t>(image.width) * image.height);
    // libpng releases its state on success and failure alike, so neither path frees the image. A
    // row stride of 0 means rows without gaps.
    if (!png_image_finish_read(&image, nullptr, colors.data(), 0, nullptr)) {
        return std::nullopt;
    }
    return Bitmap::fromStraight(static_cast<int>(image.width), static_cast<int>(image.height), std::move(colors));
}

std::string encodePng(const Bitmap& bitmap) {
    if (bitmap.isEmpty()) {
        return {};
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(bitmap.width());
    image.height = static_cast<png_uint_32>(bitmap.height());
    image.format = PIXEL_FORMAT;
    image.flags = PNG_IMAGE_FLAG_FAST;

    // An upper bound to allocate by; the write replaces it with the length used, to which the
    // string is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, bitmap.toStraight().data(), 0, nullptr)) {
        return {};
    }
    bytes.resize(size);
    bytes.shrink_to_fit();
    return bytes;
}

} // namespace vesko
