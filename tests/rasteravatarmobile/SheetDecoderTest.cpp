/*
 * Checks when a sheet arrives and how often the work for it is done. Small pictures come back
 * inside the call; large ones are decoded or coloured beside the app and arrive once settle() has
 * drained the event loop. Requests under one key share one result, which stays available through
 * held(), and pointer equality between the sheets received is what proves the sharing. The last
 * test covers the setter of an item, which does not wait even for a large picture.
 */
#include "rasteravatarmobile/items/SheetDecoder.h"
#include "common/EventType.h"
#include "platform/bitmap/Png.h"
#include "rasteravatarmobile/TinyWardrobe.h"
#include "rasteravatarmobile/items/RasterAvatarItem.h"
#include "rasteravatarmobile/util/RasterAvatarUtil.h"
#include "support/AppTest.h"

namespace vesko {
namespace {

/// A picture whose pixels all differ, so that a sheet decoded or coloured from the wrong one shows.
Bitmap pattern(int width, int height) {
    Bitmap picture(width, height);
    // Full alpha is set by the OR and survives a sum beyond 24 bits, as at the far corner of the
    // large picture, where it is 48941692.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, 0xff000000u | static_cast<std::uint32_t>(x * 7919 + y * 104729));
    }
    return picture;
}

bool same(const Bitmap& a, const Bitmap& b) {
    // The sizes have to be compared as well, because pictures of different shape can hold the same
    // run of pixels.
    return a.width() == b.width() && a.height() == b.height() && a.toStraight() == b.toStraight();
}

struct SheetDecoderTest : AppTest {
    // The large picture has 268800 pixels and must reach the limit, or the tests below would
    // quietly take the immediate path. Widening first does the multiplication in 64 bits.
    SheetDecoderTest() { EXPECT_GE(std::int64_t{large.width()} * large.height(), SheetDecoder::ASIDE_FROM_PIXELS); }

    SheetDecoder::Arrived into(std::vector<Sheet>& sheets) {
        // Holds the vector by reference, so the vector must outlive any request still on its way.
        return [&sheets](Sheet sheet) { sheets.push_back(std::move(sheet)); };
    }
    static void settle() {
        while (eventLoop().busy())
            eventLoop().poll();
    }

    SheetDecoder& decoder = instance<SheetDecoder>();
    const Bitmap small = pattern(40, 30);
    const Bitmap large = pattern(640, 420);
};

TEST_F(SheetDecoderTest, ALargeSheetIsDecodedOnceBesideTheAppAndArrivesLaterForEveryoneWhoAskedMeanwhile) {
    std::vector<Sheet> first;
    std::vector<Sheet> second;
    std::vector<Sheet> gone;
    decoder.decode(owner, "small", encodePng(small), into(first));
    ASSERT_EQ(first.size(), 1u) << "a small sheet is decoded at once";
    EXPECT_TRUE(same(*first[0], small));

    first.clear();
    // This owner is destroyed between asking and arrival. Its callback must not run, while the two
    // requests around it are still answered.
    auto leaving = std::make_unique<Object>();
    decoder.decode(owner, "large", encodePng(large), into(first));
    decoder.decode(*leaving, "large", encodePng(large), into(gone));
    decoder.decode(owner, "large", encodePng(large), into(second));
    EXPECT_TRUE(first.empty() && second.empty()) << "a large sheet arrived inside the call";
    leaving.reset();
    settle();
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    ASSERT_TRUE(first[0]);
    EXPECT_EQ(first[0], second[0]) << "decoded twice";
    EXPECT_TRUE(same(*first[0], large));
    EXPECT_TRUE(gone.empty());
    EXPECT_EQ(decoder.held("large"), first[0]);

    // Held, it comes at once; other bytes under the same address are decoded again.
    decoder.decode(owner, "large", encodePng(large), into(second));
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[1], first[0]);
    // Same key but other bytes, so the held sheet is no answer. At 300000 pixels it is large
    // again, and the count stays at 2 until settle().
    decoder.decode(owner, "large", encodePng(pattern(600, 500)), into(second));
    EXPECT_EQ(second.size(), 2u);
    settle();
    ASSERT_EQ(second.size(), 3u);
    EXPECT_NE(second[2], first[0]);
}

TEST_F(SheetDecoderTest, ASpoiltLargeFileArrivesAsNoSheetAndIsNotHeld) {
    std::string bytes = encodePng(large);
    bytes.resize(bytes.size() / 2);
    ASSERT_TRUE(measurePng(bytes)) << "the head is whole, so the size reads as large";
    std::vector<Sheet> sheets;
    decoder.decode(owner, "spoilt", bytes, into(sheets));
    EXPECT_TRUE(sheets.empty());
    // A failure is delivered too, once and as a null sheet, so that whoever asked is not left
    // waiting.
    settle();
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_FALSE(sheets[0]);
    EXPECT_FALSE(decoder.held("spoilt"));
}

TEST_F(SheetDecoderTest, ALargeSheetIsColouredBesideTheAppOnceForEveryoneWhoAsksUnderTheSameKey) {
    std::vector<Sheet> sources;
    decoder.decode(owner, "large", encodePng(large), into(sources));
    settle();
    ASSERT_EQ(sources.size(), 1u);
    const Sheet source = sources[0];
    // The key is a colour without its alpha. The alpha of the pixel is kept, so 0x123456 comes out
    // as 0xff123456.
    const Bitmap::ColorMap colors{{source->pixel(5, 5) & 0xffffff, 0x123456}};
    // Captures the sheet and the colours by value, because the work runs after the call that asked
    // for it has returned.
    const auto recolour = [source, colors] { return source->recolored(colors); };

    std::vector<Sheet> first;
    std::vector<Sheet> second;
    decoder.derived(owner, source, "large m2", recolour, into(first));
    decoder.derived(owner, source, "large m2", recolour, into(second));
    EXPECT_TRUE(first.empty() && second.empty());
    settle();
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(first[0], second[0]);
    EXPECT_TRUE(same(*first[0], source->recolored(colors)));
    EXPECT_EQ(first[0]->pixel(5, 5), 0xff123456u);

    decoder.derived(owner, source, "large m2", recolour, into(first));
    ASSERT_EQ(first.size(), 2u) << "a coloured sheet that is held comes at once";
    EXPECT_EQ(first[1], first[0]);
}

TEST_F(SheetDecoderTest, TheSetterTakesALargeCostumeColouredWithinTheCall) {
    tiny::installConfiguration();
    Bitmap palette(3, 1);
    // Column 0 holds the colour to look for and column 2 its replacement for skin tone 2, which is
    // the tone set on the item below.
    palette.setPixel(0, 0, large.pixel(5, 5));
    palette.setPixel(2, 0, 0xff123456);
    RasterAvatarUtil::initPalletteBitmap(palette, palette);
    const auto item = std::make_shared<RasterAvatarItem>(std::make_shared<ItemDescription>());
    item->setSkinTone(2);
    item->setType("FULT");
    item->setGender(Gender::Male);
    bool loaded = false;
    item->addEventListener(EventType::RASTER_ITEM_LOADED, &owner, [&loaded](Event&) { loaded = true; });

    // There is no settle() after this: the event and the coloured bitmap must both be there on
    // return, though the same picture would arrive later from the decoder. Skin tone, type and
    // gender are set beforehand because the colouring happens here.
    item->setBitmap(std::make_shared<const Bitmap>(large));
    EXPECT_TRUE(loaded);
    ASSERT_TRUE(item->bitmap());
    EXPECT_EQ(item->bitmap()->pixel(5, 5), 0xff123456u);
}

} // namespace
} // namespace vesko
