/*
 * Checks where text lands, by its measured bounds and by the ink of a drawn picture. A bitmap font
 * of solid blocks gives exact numbers, while the device font is checked with tolerances. Tests
 * that use the blocks register them through addBlocks(), and one does so only after the field
 * exists, to see it pick the font up.
 */
#include "platform/gpu/TextField.h"
#include "platform/gpu/FontRegistry.h"
#include "support/StageTest.h"

namespace vesko {
namespace {

/// At size 10 every letter is a solid block of 8 x 10 that advances by 10, on lines of 12.
constexpr std::string_view BLOCKS = R"(<font><info size="20"/><common lineHeight="24"/><chars>
    <char id="32" x="0" y="0" width="0" height="0" xoffset="0" yoffset="0" xadvance="20"/>
    <char id="65" x="0" y="0" width="16" height="20" xoffset="2" yoffset="2" xadvance="20"/>
    <char id="86" x="0" y="0" width="16" height="20" xoffset="2" yoffset="2" xadvance="20"/>
  </chars><kernings><kerning first="65" second="86" amount="-6"/></kernings></font>)";

class Text : public StageTest {
protected:
    static std::shared_ptr<Texture> sheet() { return Texture::fromBitmap(Bitmap(32, 32, 0xFFFFFFFF), {.scale = 2}); }
    static void addBlocks() { fonts().add("Blocks", BitmapFont::parse(sheet(), BLOCKS)); }
};

TEST_F(Text, BitmapFontWrapsAlignsAndKerns) {
    struct Case {
        std::string text;
        HAlign across;
        VAlign down;
        Rect expected;
    };
    // At size 10 ink starts 1 in and 1 down. The kerning of -6 halves to -3, so AV is 15 wide and
    // not 18. Trailing spaces don't count: AA at the right starts at 50 - 20 + 1 = 31. Five
    // letters fill the width of 50 exactly, seven break inside the word. A carriage return with
    // its line feed is one break and a lone one is another, so the last text has four lines, with
    // ink from 1 to 3 * 12 + 11 = 47.
    const std::vector<Case> cases{
        {"AA", HAlign::Left, VAlign::Top, {1, 1, 18, 10}},
        {"AV", HAlign::Left, VAlign::Top, {1, 1, 15, 10}},
        {"AA", HAlign::Center, VAlign::Center, {16, 15, 18, 10}},
        {"AA  ", HAlign::Right, VAlign::Bottom, {31, 29, 18, 10}},
        {"AA AA", HAlign::Left, VAlign::Top, {1, 1, 48, 10}},
        {"AAA AAA", HAlign::Right, VAlign::Top, {21, 1, 28, 22}},
        {"AAAAAAA", HAlign::Left, VAlign::Top, {1, 1, 48, 22}},
        {"A\r\nA\r\rA", HAlign::Left, VAlign::Top, {1, 1, 8, 46}},
    };
    addBlocks();
    for (const auto& [text, across, down, expected] : cases) {
        TextField field(50, 40, text, "Blocks", 10);
        field.setHAlign(across);
        field.setVAlign(down);
        EXPECT_EQ(field.textBounds(), expected) << text;
    }
}

TEST_F(Text, BitmapFontIsDrawnTintedAtItsSizeOnceRegistered) {
    const auto field = stage().addNew<TextField>(100, 24, "AA", "Blocks", 20, 0x15406D);
    // The font isn't registered yet, so the text measures differently. With it, the line is 40
    // wide at size 20, and centred in 100 its ink starts at 30 + 2 = 32.
    EXPECT_NE(field->textBounds(), (Rect{32, 2, 36, 20}));
    addBlocks();

    const Bitmap frame = picture();
    EXPECT_EQ(inkedArea(frame, {0, 0, 120, 40}), (IntRect{32, 2, 36, 20}));
    EXPECT_TRUE(hasColor(frame, 40, 10, 0x15406D));
    EXPECT_TRUE(hasColor(frame, 50, 10, 0xFFFFFF));
    EXPECT_EQ(BitmapFont::parse(sheet(), "<font><info"), nullptr);
    EXPECT_EQ(BitmapFont::parse(sheet(), "<font/>"), nullptr);
}

TEST_F(Text, DeviceFontGrowsInHeightAndIsDrawnWithinItsBounds) {
    const auto field = stage().addNew<TextField>(100, 50, "Hi", "Arial", 16, 0xFF0000);
    field->setPosition(20, 20);
    field->setGrowsInHeight(true);
    const double oneLine = field->height();
    field->setText("Shall we go to the fashion show? Supercalifragilistic \xFF");

    EXPECT_EQ(field->width(), 100);
    EXPECT_GE(field->numLines(), 4);
    EXPECT_NEAR(field->height(), oneLine * field->numLines(), field->numLines());

    // textBounds() is relative to the field and the picture to the stage, hence the shift by the
    // field's position.
    const Rect promised = field->textBounds().moved(20, 20);
    const IntRect ink = inkedArea(picture(), {0, 0, 200, 250});
    EXPECT_NEAR(ink.x, promised.x, 1.5);
    EXPECT_NEAR(ink.bottom(), promised.bottom(), 1.5);
    EXPECT_LE(ink.right(), 121);
}

TEST_F(Text, ShrinksUntilTheWordFitsWhenAsked) {
    addBlocks();
    for (const char* font : {"Blocks", "Arial"}) {
        TextField field(80, 30, "AAAAAAAA", font, 24);
        EXPECT_GT(field.numLines(), 1) << font;
        EXPECT_EQ(field.shownFontSize(), 24) << font;
        // Eight blocks fit into 80 at size 10, down from 24. The size that was asked for stays as
        // it is; only the shown one drops.
        field.setShrinksToFit(true);
        EXPECT_EQ(field.numLines(), 1) << font;
        EXPECT_NEAR(field.textBounds().width, 75, 5) << font;
        EXPECT_LT(field.shownFontSize(), 24) << font;
        EXPECT_EQ(field.fontSize(), 24) << font;
    }
}

} // namespace
} // namespace vesko
