/*
 * Checks how bitmaps copy, blend, measure, recolour and keep their colours, and that PNG encoding
 * and decoding lose nothing. Colours are given as straight 0xAARRGGBB, while the pixels are stored
 * premultiplied, and several tests guard the step between the two forms.
 */
#include "platform/bitmap/Png.h"

#include <gtest/gtest.h>

#include <climits>

namespace vesko {
namespace {

constexpr std::uint32_t RED = 0xFFFF0000;
constexpr std::uint32_t BLUE = 0xFF0000FF;

// The copy leaves the half-clear red as it is, despite the blue below. The blend adds red 0x80 to
// 255 - 128 = 127 of blue, giving an opaque 0xFF80007F.
TEST(Bitmap, CopyingReplacesAndBlendingLaysOver) {
    const Bitmap glass(1, 1, 0x80FF0000);
    Bitmap target(2, 1, BLUE);
    target.copyPixels(glass, glass.rect(), 0, 0);
    target.blendPixels(glass, glass.rect(), 1, 0);
    EXPECT_EQ(target.pixel(0, 0), 0x80FF0000);
    EXPECT_EQ(target.pixel(1, 0), 0xFF80007F);
}

// Cutting a side off the area also shifts where the rest lands: {-2, -1, 4, 4} at 3,3 keeps 2 x 3
// source pixels and paints them from 5,4. The INT_MAX and INT_MIN rows would overflow if edges
// were added up as plain ints.
TEST(Bitmap, ACopyIsClippedToBothBitmapsAndKeepsItsPlace) {
    const struct {
        IntRect area;
        int x;
        int y;
        IntRect painted;
    } cases[] = {
        {{0, 0, 4, 4}, 3, 2, {3, 2, 4, 4}},
        {{0, 0, 4, 4}, -1, 8, {0, 8, 3, 2}},
        {{-2, -1, 4, 4}, 3, 3, {5, 4, 2, 3}},
        {{3, 3, 9, 9}, 1, 1, {1, 1, 1, 1}},
        {{4, 0, 4, 4}, 0, 0, {}},
        {{0, 0, -4, 4}, 0, 0, {}},
        {{1, 1, INT_MAX, INT_MAX}, 0, 0, {0, 0, 3, 3}},
        {{INT_MIN, 0, 4, 4}, INT_MAX, 0, {}},
    };
    const Bitmap source(4, 4, RED);
    for (const auto& row : cases) {
        Bitmap target(10, 10);
        target.blendPixels(source, row.area, row.x, row.y);
        EXPECT_EQ(target.opaqueBounds(), row.painted) << "case " << &row - cases;
    }
}

// Copying row by row from the top would overwrite BLUE before it was read and leave three reds.
TEST(Bitmap, ACopyOntoItselfReadsThePixelsAsTheyWere) {
    Bitmap bitmap = Bitmap::fromStraight(1, 3, {RED, BLUE, 0});
    bitmap.copyPixels(bitmap, {0, 0, 1, 2}, 0, 1);
    EXPECT_EQ(bitmap.toStraight(), (Bitmap::Pixels{RED, RED, BLUE}));
}

// Bounds include both end pixels: x 3 to 15 is 13 wide. Asking for alpha 255 drops the faint pixel
// at y 2, so the top moves to 7.
TEST(Bitmap, OpaqueBoundsHeedTheAreaAndTheLeastAlpha) {
    Bitmap bitmap(20, 20);
    bitmap.setPixel(10, 2, 0x01FFFFFF);
    bitmap.setPixel(15, 7, RED);
    bitmap.setPixel(3, 12, RED);
    EXPECT_EQ(bitmap.opaqueBounds(), (IntRect{3, 2, 13, 11}));
    EXPECT_EQ(bitmap.opaqueBounds(bitmap.rect(), 255), (IntRect{3, 7, 13, 6}));
    EXPECT_EQ(bitmap.opaqueBounds({5, 5, 100, 100}), (IntRect{15, 7, 1, 1}));
    EXPECT_EQ(bitmap.opaqueBounds({0, 0, 3, 20}), IntRect{});
}

// At alpha 5, blue 0xAC and 0xAD both premultiply to 3, so telling them apart needs the exact
// straight colour. The first pixel becomes 0x7D4E31 and must not go on to black through the second
// pair.
TEST(Bitmap, RecolouringMatchesFaintPixelsOfAPngExactlyAndNeverTwice) {
    const Bitmap drawn = Bitmap::fromStraight(4, 1, {0xFFFBD2AC, 0x05FBD2AC, 0x05FBD2AD, 0xFF7D4E31});
    const Bitmap sheet = decodePng(encodePng(drawn)).value();
    const Bitmap toned = sheet.recolored({{0xFBD2AC, 0x7D4E31}, {0x7D4E31, 0x000000}});
    EXPECT_EQ(toned.toStraight(), (Bitmap::Pixels{0xFF7D4E31, 0x057D4E31, 0x05FBD2AD, 0xFF000000}));
}

TEST(Bitmap, StraightColoursMoveInWithoutACopy) {
    // Large, as a decoded sheet is, and small.
    for (const int width : {300, 2}) {
        Bitmap::Pixels colors(static_cast<std::size_t>(width) * 100, 0x80FF0000);
        // Only compared as an address, to show that the same buffer is reused.
        const std::uint32_t* start = colors.data();
        const Bitmap bitmap = Bitmap::fromStraight(width, 100, std::move(colors));
        EXPECT_EQ(bitmap.premultiplied().data(), start) << width;
        EXPECT_EQ(bitmap.pixel(width - 1, 99), 0x80FF0000u);
    }
    // Three colours cannot fill four pixels.
    EXPECT_TRUE(Bitmap::fromStraight(2, 2, {RED, RED, RED}).isEmpty());
}

TEST(Bitmap, ADrawnOverPixelForgetsItsExactColour) {
    Bitmap bitmap = Bitmap::fromStraight(1, 1, {0x80123456});
    bitmap.fill(0x80FF0000);
    EXPECT_EQ(bitmap.pixel(0, 0), 0x80FF0000);
}

// Each row is an alpha and each column a red up to it, with blue as the remainder, since no
// premultiplied channel may exceed its alpha. PNG stores straight colours, so the rounding must
// cancel out: 3 at alpha 5 becomes 153 and then 3 again.
TEST(Png, EveryPremultipliedValueSurvivesARoundTrip) {
    Bitmap bitmap(256, 256);
    const std::span<std::uint32_t> pixels = bitmap.editPremultiplied();
    for (std::uint32_t alpha = 0; alpha < 256; ++alpha) {
        for (std::uint32_t red = 0; red <= alpha; ++red) {
            pixels[alpha * 256 + red] = alpha << 24 | red << 16 | (alpha - red);
        }
    }
    EXPECT_EQ(decodePng(encodePng(bitmap)), bitmap);
}

TEST(Png, DamagedAndOversizedFilesGiveNothing) {
    const std::string png = encodePng(Bitmap(30, 30, RED));
    // The last 16 bytes are the image data's checksum and the closing chunk, so every cut here
    // loses some image data.
    for (std::size_t length = 0; length + 16 < png.size(); ++length) {
        EXPECT_FALSE(decodePng(png.substr(0, length))) << "cut to " << length;
    }
    // A well-formed start of a picture of 65536 x 65536 pixels.
    using namespace std::string_view_literals;
    // The sv suffix keeps the zero bytes, at which a plain C string would end. The pixel count is
    // 2^32, which wraps to 0 in 32 bits.
    EXPECT_FALSE(
        decodePng("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\1\0\0\0\1\0\0\x08\x06\0\0\0\x6c\x84\x30\xe3\0\0\0\0IDAT"sv));
}

} // namespace
} // namespace vesko
