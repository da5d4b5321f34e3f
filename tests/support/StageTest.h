#pragma once

#include "platform/bitmap/Bitmap.h"
#include "platform/gpu/Texture.h"
#include "platform/window/Runtime.h"
#include "support/AppTest.h"

#include <fmt/core.h>

namespace vesko {

/// A test with an offscreen stage that it can touch and read back from the real renderer.
class StageTest : public AppTest {
protected:
    static Stage& stage() { return runtime().stage(); }

    static std::shared_ptr<Texture> plainTexture(int width, int height, std::uint32_t argb = 0xFFFF0000) {
        return Texture::fromBitmap(Bitmap(width, height, argb));
    }

    static void tap(double x, double y) {
        runtime().touch(0, TouchPhase::Began, {x, y});
        runtime().touch(0, TouchPhase::Ended, {x, y});
    }

    static Bitmap picture() {
        auto frame = runtime().capture();
        EXPECT_TRUE(frame) << frame.error();
        return frame ? std::move(*frame) : Bitmap();
    }
};

/// GPUs round differently, so each channel may be off by a little.
inline testing::AssertionResult hasColor(const Bitmap& picture, int x, int y, std::uint32_t rgb) {
    constexpr int TOLERANCE = 2;
    const std::uint32_t found = picture.pixel(x, y) & 0xFFFFFF;
    for (const int shift : {0, 8, 16}) {
        if (std::abs(static_cast<int>(found >> shift & 0xFF) - static_cast<int>(rgb >> shift & 0xFF)) > TOLERANCE)
            return testing::AssertionFailure() << fmt::format("({}, {}) is {:06X}, not {:06X}", x, y, found, rgb);
    }
    return testing::AssertionSuccess();
}

/// The box around the pixels of `area` that are not the white of an empty stage.
inline IntRect inkedArea(const Bitmap& picture, const IntRect& area) {
    Bitmap ink(area.right(), area.bottom());
    for (int y = area.y; y < area.bottom(); ++y) {
        for (int x = area.x; x < area.right(); ++x) {
            if (picture.pixel(x, y) != 0xFFFFFFFF)
                ink.setPixel(x, y, 0xFF000000);
        }
    }
    return ink.opaqueBounds();
}

/// The box around the pixels of `area` that differ between the two pictures.
inline IntRect changedArea(const Bitmap& one, const Bitmap& other, const IntRect& area) {
    Bitmap changes(area.right(), area.bottom());
    for (int y = std::max(area.y, 0); y < std::min({area.bottom(), one.height(), other.height()}); ++y) {
        for (int x = std::max(area.x, 0); x < std::min({area.right(), one.width(), other.width()}); ++x) {
            if (one.pixel(x, y) != other.pixel(x, y))
                changes.setPixel(x, y, 0xFF000000);
        }
    }
    return changes.opaqueBounds(area);
}

} // namespace vesko
