/*
 * Checks what pictures, buttons and sprites the converters make from vector symbols, by the size
 * of each texture, the pixels painted in it and the place of the object that shows it. The symbols
 * come from the fixture or from short SVG strings, and most expected numbers follow from a margin
 * of ten pixels or from a cut at the symbol's origin. Later cases cover which textures the name
 * cache hands out again, and which of them outlive the panel that shows them.
 */
#include "DisplayTest.h"
#include "display/ButtonConverter.h"
#include "display/TextureConverter.h"
#include "display/UtilM.h"
#include "platform/vg/Button.h"
#include "platform/vg/Sprite.h"

namespace vesko {
namespace {

class Converter : public DisplayTest {
protected:
    // The box runs from -40,-20 to 60,30, across the symbol's own origin. A converter that cuts at
    // the origin therefore paints 60 by 30 of its 100 by 50, and one that keeps the whole box
    // paints it all.
    const std::shared_ptr<vg::DisplayObject> plate =
        symbolFrom(R"(<svg name="plate" x="300" y="200">)" + box(-40, -20, 100, 50) + "</svg>", "Plate");
    const std::shared_ptr<vg::Button> twoStates =
        symbolFrom<vg::Button>(R"(<svg kind="button" name="b" x="5"><g state="up">)" + box(-2, 0, 30, 20) +
                               R"(</g><g state="down">)" + box(-2, 0, 30, 20, "#00f") + "</g></svg>");
};

// The shown size and the painted pixels are compared apart. With a margin of 10 the plate shows as
// 120 by 70; at scale 2 it still does, but its paint covers 200 by 100 pixels and starts at 20,20.
// A symbol with nothing in it gives a texture of no size.
TEST_F(Converter, EachRasteriserHasItsOwnMarginAndOrigin) {
    const struct {
        std::shared_ptr<Texture> texture;
        Point shownSize;
        IntRect painted;
    } cases[] = {
        {DisplayConverter::generateTexture(*plate), {120, 70}, {10, 10, 100, 50}},
        {DisplayConverter::generateTexture(*plate, 2), {120, 70}, {20, 20, 200, 100}},
        {DisplayConverter::generateImage(*plate)->texture(), {100, 50}, {0, 0, 100, 50}},
        {TextureConverter::convert2Texture(*plate, 2), {105, 55}, {0, 0, 60, 30}},
        {TextureConverter::generateImage(*plate)->texture(), {104, 54}, {2, 2, 100, 50}},
        {Texture::fromBitmap(DisplayConverter::generateBitmapFromNativeSprite(*plate)), {60, 30}, {0, 0, 60, 30}},
        {DisplayConverter::generateImage(vg::Sprite())->texture(), {0, 0}, {}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        EXPECT_EQ((Point{row.texture->width(), row.texture->height()}), row.shownSize);
        EXPECT_EQ(row.texture->toBitmap().opaqueBounds(), row.painted);
    }
    // The place of the symbol, the corner of its box and the margin add up: 300 - 40 - 10 = 250
    // and 200 - 20 - 10 = 170. The sprite's picture below leaves out the symbol's own place, hence
    // -50 and -30.
    EXPECT_EQ(DisplayConverter::generateButton(*plate)->position(), (Point{250, 170}));
    EXPECT_EQ(describe(*DisplayConverter::generateSprite(*plate)), "picture -50 -30 120 70\n");
}

TEST_F(Converter, ASpritesPartsStayInItsPictureUnlessItIsRecursive) {
    const std::string svg = "<svg>" + box(0, 0, 10, 10) + R"(<g name="go" kind="button">)" + box(20, 0, 10, 10) +
                            R"(</g><g name="holder"/><text name="t" width="9" height="9" align="right"/></svg>)";
    const auto paintedWidth = [](const Sprite& sprite) {
        return dynamic_cast<Image&>(*sprite.childAt(0)).texture()->toBitmap().opaqueBounds().width;
    };
    // Drawn flat, the box at 0 and the button's box at 20 make one picture, painted from 0 to 30.
    EXPECT_EQ(paintedWidth(*DisplayConverter::generateSprite(*symbolFrom(svg))), 30);

    const auto tree = DisplayConverter::generateSprite(*symbolFrom(svg), true);
    EXPECT_EQ(paintedWidth(*tree), 10);
    // The root picture keeps the frame of the whole symbol, 30 + 2 * 10 = 50 wide, though just its
    // own box is painted in it. The button has its own margin, so it starts at 20 - 10 = 10.
    EXPECT_EQ(describe(*tree), "picture -10 -10 50 30\ngo button 10 -10 30 30\nholder 0 0 0 0\nt 0 0 9 9\n");
    EXPECT_EQ(tree->childAs<TextField>("t")->hAlign(), HAlign::Right);
    EXPECT_TRUE(tree->childAs<TextField>("t")->touchable());
}

TEST_F(Converter, AButtonGetsBothStatesAndATabStaysOn) {
    const auto button = DisplayConverter::generateButtonFromSimpleButton(*twoStates, {}, 2);
    // 5 - 2 - 10 = -7 across and 0 - 10 = -10 down. The pixel at 10,10 is then the first one
    // inside the margin.
    EXPECT_EQ(button->position(), (Point{-7, -10}));
    EXPECT_EQ(button->upTexture()->toBitmap().pixel(10, 10), RED);
    EXPECT_EQ(button->downTexture()->toBitmap().pixel(10, 10), BLUE);

    const auto tab = ButtonConverter::convertTabButton(*twoStates);
    // A tab's picture is cut at the symbol's origin: the box starts at -2, so 28 of its 30 columns
    // are left.
    EXPECT_EQ(tab->upTexture()->toBitmap().opaqueBounds(), (IntRect{0, 0, 28, 20}));
    runtime().stage().addChild(tab);
    EXPECT_EQ(runtime().capture()->pixel(10, 10), RED);
    tap(*tab);
    EXPECT_TRUE(tab->isOn());
    EXPECT_EQ(runtime().capture()->pixel(10, 10), BLUE);
    tab->setIsOn(false);
    EXPECT_EQ(runtime().capture()->pixel(10, 10), RED);

    UtilM::disableButton(tab);
    tap(*tab);
    EXPECT_FALSE(tab->isOn());
    UtilM::enableButton(tab);
    tap(*tab);
    EXPECT_TRUE(tab->isOn());
    // Enabling leaves a colour filter in place instead of none; std::get throws if the filter
    // holds anything else.
    EXPECT_EQ(std::get<ColorMatrixFilter>(tab->filter()), ColorMatrixFilter::saturation(1));
}

TEST_F(Converter, TheCacheKeepsASymbolAsItWasFirstMade) {
    const auto first = DisplayConverter::generateImage(*plate, 1, true)->texture();
    // The second call asks for other settings but gets the first texture, as the symbol's name
    // alone decides.
    EXPECT_EQ(DisplayConverter::generateTexture(*plate, 2, true), first);
    EXPECT_NE(DisplayConverter::generateImage(*plate)->texture(), first);

    DisplayConverter::registerTextureFromBitmapData(Bitmap(8, 8), "Plate", 2);
    // Registering under a name that is taken replaces the texture. Eight pixels at scale 2 show as
    // 4. Names are matched by case, so the lower-case one finds nothing.
    EXPECT_EQ(DisplayConverter::getTexture("Plate")->width(), 4);
    EXPECT_FALSE(DisplayConverter::getTexture("plate"));
}

TEST_F(Converter, DestroyingAPanelFreesItsImagesButNeitherButtonsNorWhatIsShared) {
    DisplayConverter::registerTextureFromBitmapData(Bitmap(8, 8), "AvatarClickArea");
    const auto page = Texture::fromBitmap(Bitmap(8, 8));
    const auto nested = Texture::fromBitmap(Bitmap(8, 8));
    const auto onButton = Texture::fromBitmap(Bitmap(8, 8));
    const auto shadow = DisplayConverter::generateImage(*plate, 0, true);

    const auto panel = std::make_shared<Sprite>();
    panel->addNew<Button>(onButton);
    // The image shows a region of the page, yet the page itself must be disposed with it.
    panel->addNew<Image>(Texture::fromRegion(page, {0, 0, 2, 2}));
    const auto avatar = panel->addNew<Sprite>();
    avatar->addNew<Image>(nested);
    avatar->addNew<Image>(DisplayConverter::getTexture("AvatarClickArea"));
    avatar->addChild(shadow);
    DisplayConverter::destroyPanel(panel);

    EXPECT_EQ(panel->numChildren(), 0);
    EXPECT_TRUE(page->isDisposed());
    EXPECT_TRUE(nested->isDisposed());
    EXPECT_FALSE(onButton->isDisposed());
    EXPECT_FALSE(shadow->texture()->isDisposed());
    EXPECT_FALSE(DisplayConverter::getTexture("AvatarClickArea")->isDisposed());
}

} // namespace
} // namespace vesko
