/*
 * Puts small hand-made sheets into one container, blits it onto a blank target and reads the
 * colours that come out. Items go in through `wear`, which measures the safe area after the sheet
 * is set and before the container takes the item. What a pixel shows depends on the item's layer
 * in the draw order, the cell chosen with `setFrame` and the erased types.
 */
#include "rasteravatarmobile/TinyWardrobe.h"
#include "rasteravatarmobile/items/RasterContainer.h"
#include "rasteravatarmobile/util/RasterAvatarUtil.h"
#include "support/AppTest.h"

namespace vesko {
namespace {

using namespace tiny;
using RasterAvatarUtil::getSafeDrawingArea;

class CompositorTest : public AppTest {
protected:
    CompositorTest() {
        installConfiguration();
        container = std::make_shared<RasterContainer>();
    }

    /// At the left edge of the target, in its fifth row from the top.
    static ItemDescription at(std::string layer) {
        ItemDescription description;
        description.layer = std::move(layer);
        description.partWidth = description.partHeight = CELL;
        return description;
    }

    std::shared_ptr<RasterAvatarItem> make(std::string_view type, ItemDescription description, const Bitmap& picture) {
        auto made = std::make_shared<RasterAvatarItem>(std::make_shared<ItemDescription>(std::move(description)));
        made->setType(type);
        made->setName(std::to_string(++_itemCount));
        made->setBitmap(std::make_shared<Bitmap>(picture));
        return made;
    }

    std::shared_ptr<RasterAvatarItem> wear(std::string_view type, ItemDescription description, const Bitmap& picture) {
        auto worn = make(type, std::move(description), picture);
        worn->setSafeBounds(getSafeDrawingArea(*worn));
        container->addChild(worn);
        return worn;
    }

    Bitmap composite(int offset = 0) const {
        PlacedBitmap target;
        target.pixels = Bitmap(12, 39);
        container->blit(target, offset);
        return target.pixels;
    }
    std::uint32_t shown() const { return composite().pixel(0, 4); }

    std::shared_ptr<RasterContainer> container;

private:
    int _itemCount = 0;
};

TEST_F(CompositorTest, BlendsLayersInDrawOrderAndLeavesOutErasedOnes) {
    ItemDescription hat = at("HAT");
    // Only "HAIR" takes effect here: the empty entry names no type, and " FACE" with its leading
    // space does not match FACE. Erasing waits for `setEraseTypes`, so the first read is half
    // white over green, 0x80 + 0x7F = 0xFF in the green channel and 0x80 in red and blue; the
    // second is the same over red.
    hat.erase = {"", " FACE", "HAIR"};
    wear("ACCH", hat, sheet({0x80FFFFFF}));
    wear("HAIR", at("HAIR"), sheet({GREEN}));
    wear("FACE", at("FACE"), sheet({RED}));
    wear("PETS", at("NOWHERE"), sheet({BLUE}));
    EXPECT_EQ(shown(), 0xFF80FF80);

    container->setEraseTypes();
    EXPECT_EQ(shown(), 0xFFFF8080);

    wear("ACCH", at("HAT"), sheet({0}));
    EXPECT_EQ(container->childComponentList().size(), 4);
    EXPECT_EQ(shown(), RED) << "the hair stays erased without the hat";
}

TEST_F(CompositorTest, IndependentCellsAreDrawnAtTheirOwnLayersWhateverTheCurrentCell) {
    ItemDescription hair = at("HAIR");
    // Cell 2 is drawn on BACK whatever cell the hair shows, so blue lies under the face all along
    // and appears only once both hair and face show blank cells.
    hair.independent = {{2, "BACK"}};
    wear("HAIR", hair, sheet({GREEN, 0, BLUE}));
    wear("FACE", at("FACE"), sheet({RED, 0}));
    EXPECT_EQ(shown(), GREEN);
    container->setFrame("HAIR", 1);
    EXPECT_EQ(shown(), RED);
    container->setFrame("FACE", 1);
    EXPECT_EQ(shown(), BLUE);
}

TEST_F(CompositorTest, AnItemWithoutItsSheetHoldsBackThoseAfterIt) {
    wear("FACE", at("FACE"), sheet({RED}));
    const auto waiting = std::make_shared<RasterAvatarItem>();
    container->addChild(waiting);
    wear("HAIR", at("HAIR"), sheet({GREEN}));
    EXPECT_EQ(shown(), RED);
    // Being given a null sheet differs from having been given none: the item no longer waits,
    // draws nothing and lets the hair through.
    waiting->setBitmap(nullptr);
    EXPECT_EQ(shown(), GREEN);
}

TEST_F(CompositorTest, FramesGoThroughGroupsAndAttachMapsAndKeepWhatTheyDoNotName) {
    ItemDescription mapped = at("HAIR");
    // The map turns cell 1 into sheet cell 2 and cell 2 into sheet cell 1, hence blue for 1 and
    // green for 2.
    mapped.attachLink = {{0, 2, 1}};
    wear("HAIR", mapped, sheet({RED, GREEN, BLUE}));

    container->setFrame("GALL", 1);
    EXPECT_EQ(shown(), BLUE);
    container->setFrame("KNOT", 2);
    EXPECT_EQ(shown(), GREEN) << "a group that contains itself is opened once";
    // An explicit `nullopt` keeps what was set before. Row 9 is 4 for the layout, 3 for the item
    // and 2 for the blit offset.
    container->setFrame("HAIR", std::nullopt, 5, 3);
    EXPECT_EQ(composite(2).opaqueBounds(), (IntRect{5, 9, 4, 4}));
    EXPECT_EQ(composite(2).pixel(5, 9), GREEN);
    container->setFrame("HAIR");
    EXPECT_EQ(composite(2).pixel(5, 9), RED) << "no cell number is cell 0";
    container->setFrame("HAIR", 99, std::nullopt, 0);
    EXPECT_EQ(composite().pixel(5, 4), RED) << "a cell that the map lacks is cell 0";

    wear("HAIR", at("HAIR"), sheet({RED, GREEN, BLUE}));
    container->setFrame("HAIR", 99);
    EXPECT_TRUE(composite().opaqueBounds().empty());
}

TEST_F(CompositorTest, CellSizesAndPlacesFollowTheWornItemRule) {
    // Sizes above 1 are pixels. Up to 1 they divide a tenth of the sheet's width and its full
    // height, so 0.3 by 0.5 gives 30 / 0.3 = 100 by 100 / 0.5 = 200; 0 means the whole sheet.
    // Cells wrap by pixels, not by columns: cell 8 of width 40 starts at 320, which is x 20 in the
    // next row, and cell 7 at 280 reaches past the edge.
    const struct {
        double partWidth, partHeight;
        int cell;
        Rect expected;
    } cases[] = {
        {0, 0, 1, {0, 100, 300, 100}}, {1, 1, 2, {60, 0, 30, 100}},   {0.3, 0.5, 0, {0, 0, 100, 200}},
        {40, 50, 7, {280, 0, 40, 50}}, {40, 50, 8, {20, 50, 40, 50}},
    };
    for (const auto& [partWidth, partHeight, cell, expected] : cases) {
        ItemDescription description;
        description.partWidth = partWidth;
        description.partHeight = partHeight;
        const auto made = make("HAIR", description, Bitmap(300, 100));
        made->showCell(cell);
        EXPECT_EQ(made->bounds(), expected) << partWidth << " x " << partHeight;
    }
}

TEST_F(CompositorTest, TheSafeAreaSpansTheOpaquePixelsOfAllCells) {
    Bitmap picture(8, 4);
    picture.setPixel(2, 1, 0x01000000);
    EXPECT_EQ(getSafeDrawingArea(*make("HAIR", at(""), picture)), (Rect{0, 0, 3, 2})) << "a blank cell is a point";
    // The sheet holds two cells of 4 x 4. The new pixel is at (3, 2) within the second cell, so
    // the span from (2, 1) is 2 x 2; COST widens that by 3 on every side.
    picture.setPixel(7, 2, RED);
    EXPECT_EQ(getSafeDrawingArea(*make("HAIR", at(""), picture)), (Rect{2, 1, 2, 2}));
    EXPECT_EQ(getSafeDrawingArea(*make("COST", at(""), picture)), (Rect{-1, -2, 8, 8}));

    for (const double partWidth : {1.0, -2.0, NOT_A_NUMBER, 1e300}) {
        ItemDescription broken = at("HAIR");
        broken.partWidth = partWidth;
        EXPECT_EQ(wear("HAIR", broken, picture)->safeBounds(), Rect{}) << partWidth;
        container->setFrame("HAIR", 1);
        EXPECT_TRUE(composite().opaqueBounds().empty());
    }
}

TEST_F(CompositorTest, FullCostumesTakeTheSkinToneByExactColourOnce) {
    // Each column is a skin tone and each row a colour to replace; the second palette serves Uni.
    // Colours are replaced in one pass, so the pixel that turns green does not go on to blue.
    // Alpha is kept, and tone 2, which the palette lacks, gives black.
    RasterAvatarUtil::initPalletteBitmap(Bitmap::fromStraight(2, 2, {0xFFF1D2B3, GREEN, GREEN, BLUE}),
                                         Bitmap::fromStraight(2, 1, {0xFFF1D2B3, RED}));
    const Bitmap::Pixels drawn{0xFFF1D2B3, 0x05F1D2B3, 0xFFF1D2B4, GREEN};
    const auto picture = std::make_shared<Bitmap>(Bitmap::fromStraight(4, 1, drawn));
    const auto worn = [&](std::string_view type, Gender gender, int tone, int sheets = 1) {
        RasterAvatarItem costume;
        costume.setType(type);
        costume.setGender(gender);
        costume.setSkinTone(tone);
        while (sheets-- > 0)
            costume.setBitmap(picture);
        return costume.bitmap()->toStraight();
    };

    EXPECT_EQ(worn("FULL", Gender::Male, 1), (Bitmap::Pixels{GREEN, 0x0500FF00, 0xFFF1D2B4, BLUE}));
    EXPECT_EQ(worn("FULT", Gender::Uni, 1)[0], RED);
    EXPECT_EQ(worn("FULL", Gender::Female, 2)[0], 0xFF000000);
    EXPECT_EQ(worn("FULP", Gender::Male, 1), drawn);
    // A second `setBitmap` on the same item leaves the sheet as drawn.
    EXPECT_EQ(worn("FULL", Gender::Male, 1, 2), drawn);

    // A crowd in one costume shares one recoloured sheet for each skin tone.
    const auto sheetOf = [&](int tone) {
        RasterAvatarItem costume;
        costume.setType("FULT");
        costume.setSkinTone(tone);
        costume.setBitmap(picture);
        return costume.bitmap();
    };
    EXPECT_EQ(sheetOf(1), sheetOf(1));
    EXPECT_NE(sheetOf(1), sheetOf(0));
}

} // namespace
} // namespace vesko
