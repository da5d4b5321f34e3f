/*
 * Draws small scenes and checks the pixels that come back, along with draw calls and redrawn
 * areas. The earlier tests go through picture(); the later ones drive a Renderer of their own, so
 * that they can choose how a frame is made. There a frame drawn whole is the yardstick: a
 * shortcut, such as a kept glow or a partial redraw, has to give the same picture. A partial frame
 * builds on the one before it, so the order of the frame calls matters.
 */
#include "platform/gpu/Renderer.h"
#include "platform/bitmap/Png.h"
#include "platform/gpu/Button.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Quad.h"
#include "platform/gpu/Shape.h"
#include "platform/gpu/TextField.h"
#include "platform/gpu/TextureAtlas.h"
#include "support/StageTest.h"

namespace vesko {
namespace {

// Colours without alpha, as the stage, quads and hasColor take them; bitmaps take alpha in the top
// byte, so opaque red is 0xFFFF0000 there. WHITE is also the stage's colour until a test sets
// another.
constexpr std::uint32_t WHITE = 0xFFFFFF;
constexpr std::uint32_t RED = 0xFF0000;
constexpr std::uint32_t BLUE = 0x0000FF;

using Rendering = StageTest;

/// Red on the left, blue on the right.
Bitmap twoHalves(int width, int height) {
    Bitmap bitmap(width, height, 0xFFFF0000);
    // Halving rounds down: a width of 5 would fill columns 2 and 3 and leave column 4 red, so the
    // callers pass even widths.
    bitmap.fillRect({width / 2, 0, width / 2, height}, 0xFF0000FF);
    return bitmap;
}

/// The stage drawn by a renderer of its own, on its last frame or whole.
Bitmap drawStage(Renderer& renderer, bool onLastFrame) {
    renderer.beginFrame(runtime().stage(), Runtime::STAGE_WIDTH, Runtime::STAGE_HEIGHT, onLastFrame);
    renderer.drawObject(runtime().stage());
    renderer.endFrame();
    return renderer.readPixels();
}

TEST_F(Rendering, BlendsTintsAndFilters) {
    struct Case {
        const char* name;
        std::uint32_t pixel;
        std::function<void(Sprite&, Image&)> prepare;
        std::uint32_t expected;
    };
    const auto grey = ColorMatrixFilter::saturation(-1);
    const auto lighter = ColorMatrixFilter::brightness(0.5);
    // Half red over blue gives 0x80 and 0x7F, and two alphas of 0.5 multiply to a quarter, 0x40
    // over 0xBF. Grey weighs red by 0.299, so 255 becomes 76, or 0x4C. Vivid moves each channel as
    // far again from its grey: 160 around 137.6 becomes 182, or 0xB6. Lighter turns half-covering
    // black into mid grey, which adds 0x40 to each channel over the remaining 0x7F of blue. A
    // clear pixel stays clear, however much brightness is added.
    const std::vector<Case> cases{
        {"opaque", 0xFFC86432, [](auto&, auto&) {}, 0xC86432},
        {"translucent", 0x80FF0000, [](auto&, auto&) {}, 0x80007F},
        {"inherited alpha", 0xFFFF0000, [](auto& group, auto& image) { group.setAlpha(0.5), image.setAlpha(0.5); },
         0x4000BF},
        {"tint", 0xFFFFFF80, [](auto&, auto& image) { image.setColor(0x20FFFF); }, 0x20FF80},
        {"additive", 0xFF806000, [](auto& group, auto&) { group.setAdditive(true); }, 0x8060FF},
        {"grey", 0xFFFF0000, [&](auto& group, auto&) { group.setFilter(grey); }, 0x4C4C4C},
        {"vivid", 0xFFA08080, [](auto&, auto& image) { image.setFilter(ColorMatrixFilter::saturation(1)); }, 0xB67676},
        {"lighter", 0x80000000, [&](auto&, auto& image) { image.setFilter(lighter); }, 0x4040BF},
        {"lighter nothing", 0, [&](auto&, auto& image) { image.setFilter(lighter); }, BLUE},
        {"nested", 0xFFFF0000, [&](auto& group, auto& image) { group.setFilter(lighter), image.setFilter(grey); },
         0xCCCCCC},
        {"hidden", 0xFFFF0000, [](auto& group, auto&) { group.setVisible(false); }, BLUE},
        {"freed", 0xFFFF0000, [](auto&, auto& image) { image.texture()->dispose(); }, BLUE},
    };
    stage().setColor(BLUE);
    for (const Case& each : cases) {
        const auto group = stage().addNew<Sprite>();
        group->setY(10 * stage().childIndex(group.get()));
        each.prepare(*group, *group->addNew<Image>(plainTexture(10, 10, each.pixel)));
    }

    const Bitmap frame = picture();
    for (int row = 0; row < std::ssize(cases); ++row)
        EXPECT_TRUE(hasColor(frame, 5, 10 * row + 5, cases[row].expected)) << cases[row].name;
}

TEST_F(Rendering, GlowSurroundsTheObjectAndFadesOut) {
    const auto box = stage().addNew<Quad>(20, 20, RED);
    box->setPosition(20, 20);
    box->setFilter(GlowFilter{.color = BLUE, .blur = 4});

    const Bitmap frame = picture();
    // Green tells white from both red and blue, so it measures how much of the stage still shows
    // through the glow.
    const auto whiteLeftAt = [&](int x) { return frame.pixel(x, 30) >> 8 & 0xFF; };
    EXPECT_TRUE(hasColor(frame, 30, 30, RED));
    // The box spans 20 to 40, and a blur of 4 reaches that far on each side: 16 to 44, or 28
    // across.
    EXPECT_EQ(inkedArea(frame, {0, 0, 60, 60}), (IntRect{16, 16, 28, 28}));
    EXPECT_EQ(frame.pixel(19, 30) & 0xFF, 0xFF);
    EXPECT_LT(whiteLeftAt(19), 0x20);
    EXPECT_GT(whiteLeftAt(16), 0x60);
}

TEST_F(Rendering, NestedClipsAndTheStageStretchOverAnyWindow) {
    // The stage of 1024 by 768 is squeezed to half its width and a quarter of its height. The
    // runtime is replaced first, before anything is added to a stage.
    services.provide(std::make_shared<Runtime>(ScreenSettings{.width = 512, .height = 192}));
    const auto outer = stage().addNew<Sprite>();
    outer->setPosition(100, 40);
    outer->setClipRect(Rect{0, 0, 100, 200});
    const auto inner = outer->addNew<Sprite>();
    inner->setClipRect(Rect{40, 80, 500, 40});
    inner->addNew<Quad>(900, 900, RED);
    stage().addNew<Quad>(24, 8, BLUE)->setPosition(1000, 760);

    const Bitmap frame = picture();
    // The outer clip spans 100 to 200 by 40 to 240 on the stage, the inner one 140 to 640 by 120
    // to 160. They share 140 to 200 by 120 to 160, which the window shows at 70 to 100 by 30 to
    // 40.
    EXPECT_EQ(inkedArea(frame, {0, 0, 400, 150}), (IntRect{70, 30, 30, 10}));
    EXPECT_EQ(inkedArea(frame, {400, 150, 112, 42}), (IntRect{500, 190, 12, 2}));
}

TEST_F(Rendering, RegionsSitInTheirFramesAndTexturesFollowTheirPixels) {
    const std::string png = encodePng(twoHalves(40, 20));
    const auto page = Texture::fromEmbeddedPng(png, {.scale = 2});
    // At scale 2 the 40 by 20 pixels measure 20 by 10, so the region that starts at 10 is the blue
    // half. The frame begins 5 left of it and 7 above, which puts the blue at 5, 7 within a width
    // of 30.
    const auto framed = stage().addNew<Image>(Texture::fromRegion(page, {10, 0, 10, 10}, Rect{-5, -7, 30, 30}));
    const auto changing = stage().addNew<Image>(plainTexture(10, 10));
    changing->setX(100);
    // With 64 pixels to one unit the picture is a single stage pixel, in which red and blue mix
    // evenly to 0x800080.
    const auto shrunk = stage().addNew<Image>(Texture::fromBitmap(twoHalves(64, 64), {.scale = 64, .mipmaps = true}));
    shrunk->setX(200);
    EXPECT_EQ(Texture::fromEmbeddedPng("not a picture"), nullptr);
    stage().addNew<Image>(Texture::fromEmbeddedPng(std::string_view(png).substr(0, png.size() - 30)))->setX(300);
    // Draws once beforehand, so that the update meets a texture that has already been in use. Its
    // new size of 20 by 5 counts too: 115, 2 becomes covered and 105, 7 is uncovered.
    picture();
    changing->texture()->update(Bitmap(20, 5, 0xFF0000FF));

    const Bitmap frame = picture();
    EXPECT_EQ(framed->width(), 30);
    EXPECT_EQ(inkedArea(frame, {0, 0, 50, 50}), (IntRect{5, 7, 10, 10}));
    EXPECT_TRUE(hasColor(frame, 10, 10, BLUE));
    EXPECT_TRUE(hasColor(frame, 115, 2, BLUE));
    EXPECT_TRUE(hasColor(frame, 105, 7, WHITE));
    EXPECT_TRUE(hasColor(frame, 200, 0, 0x800080));
    EXPECT_TRUE(hasColor(frame, 305, 5, WHITE));
}

TEST_F(Rendering, APaintedTextureIsPaintedOnceWhenFirstDrawnOrRead) {
    int paintings = 0;
    const auto paint = [&paintings](Bitmap& bitmap) {
        ++paintings;
        bitmap.fillRect({0, 0, 10, 20}, 0xFF0000FF);
    };
    const auto shown = Texture::fromPainting(20, 20, paint);
    const auto read = Texture::fromPainting(20, 20, paint);
    const auto freed = Texture::fromPainting(20, 20, paint);
    // Freed before it was painted, so it must never be: reading it gives an empty bitmap and
    // leaves the count at 2.
    freed->dispose();
    stage().addNew<Image>(shown);
    EXPECT_EQ(shown->width(), 20);
    EXPECT_EQ(paintings, 0) << "nothing is painted before it is needed";

    const Bitmap frame = picture();
    picture();
    EXPECT_EQ(paintings, 1);
    EXPECT_TRUE(hasColor(frame, 5, 5, BLUE));
    EXPECT_TRUE(hasColor(frame, 15, 5, WHITE));
    EXPECT_EQ(read->toBitmap().pixel(5, 5), 0xFF0000FF);
    EXPECT_EQ(paintings, 2);
    EXPECT_TRUE(freed->toBitmap().isEmpty());
    EXPECT_EQ(paintings, 2);
}

TEST_F(Rendering, ShapesFillStrokeAndRedraw) {
    const auto shape = stage().addNew<Shape>();
    shape->lineStyle(4, BLUE);
    shape->beginFill(RED, 0.5);
    // The line of width 4 lies half on each side of the edge, so at the top it covers 8 to 12 and
    // row 9 is blue. The point 14, 14 is in the corner of the box, outside the ellipse.
    shape->drawEllipse({10, 10, 100, 50});
    shape->endFill();

    Bitmap frame = picture();
    EXPECT_TRUE(hasColor(frame, 60, 35, 0xFF7F7F));
    EXPECT_TRUE(hasColor(frame, 60, 9, BLUE));
    EXPECT_TRUE(hasColor(frame, 14, 14, WHITE));

    shape->clear();
    shape->beginFill(BLUE);
    // Exactly the area the ellipse took up with its line, so the new drawing has to show without
    // any change of size to give it away.
    shape->drawRect({8, 8, 104, 54});
    frame = picture();
    EXPECT_TRUE(hasColor(frame, 14, 14, BLUE));
}

TEST_F(Rendering, PressedButtonShowsItsDownPictureOrShrinks) {
    stage().addNew<Button>(plainTexture(100, 100), "", plainTexture(100, 100, 0xFF0000FF));
    const auto plain = stage().addNew<Button>(plainTexture(100, 100));
    plain->setX(200);
    runtime().touch(1, TouchPhase::Began, {50, 50});
    runtime().touch(2, TouchPhase::Began, {250, 50});

    const Bitmap frame = picture();
    EXPECT_TRUE(hasColor(frame, 1, 1, BLUE));
    // Without a down picture the button is drawn at 0.92 of its size around its centre, which
    // takes 4 off each side, while its width stays 100. The button with one keeps its full size,
    // or 1, 1 would be bare.
    EXPECT_EQ(inkedArea(frame, {150, 0, 200, 120}), (IntRect{204, 4, 92, 92}));
    EXPECT_EQ(plain->width(), 100);
}

TEST_F(Rendering, AThousandImagesOfOneAtlasTakeOneCall) {
    TextureAtlas atlas(Texture::fromBitmap(twoHalves(16, 8)));
    atlas.addRegion("red", {0, 0, 8, 8});
    atlas.addRegion("blue", {8, 0, 8, 8});
    for (int index = 0; index < 1000; ++index) {
        // Each image has a parent of its own, the regions alternate and every third image is
        // faded, so neither nesting, region nor alpha may break up the single call.
        const auto image = stage().addNew<Sprite>()->addNew<Image>(atlas.texture(index % 2 ? "blue" : "red"));
        image->setPosition(index % 100 * 10, index / 100 * 10);
        image->setAlpha(index % 3 == 1 ? 0.5 : 1);
    }

    const Bitmap frame = picture();
    EXPECT_EQ(runtime().drawCalls(), 1);
    EXPECT_TRUE(hasColor(frame, 4, 4, RED));
    EXPECT_TRUE(hasColor(frame, 994, 94, BLUE));
}

TEST_F(Rendering, TheSamePictureComesBackAfterALostContext) {
    const std::string png = encodePng(twoHalves(40, 20));
    stage().addNew<Image>(Texture::fromEmbeddedPng(png))->setFilter(ColorMatrixFilter::saturation(-1));
    stage().addNew<Image>(Texture::fromBitmap(twoHalves(30, 30), {.mipmaps = true}))->setX(50);
    stage().addNew<TextField>(200, 40, "Hello", "Arial", 20)->setY(50);
    int contexts = 0;
    runtime().addEventListener(Runtime::CONTEXT_CREATED, &owner, [&] { ++contexts; });
    const Bitmap before = picture();

    runtime().loseContext();

    EXPECT_TRUE(picture() == before);
    EXPECT_TRUE(hasColor(before, 55, 5, RED));
    EXPECT_EQ(contexts, 1);
}

TEST_F(Rendering, AGlowingTextIsKeptAsOnePictureThatLooksAsWhenDrawnWhole) {
    const Bitmap background = twoHalves(1024, 200);
    stage().addNew<Image>(Texture::fromBitmap(background));
    struct Case {
        const char* name;
        std::function<void(TextField&)> place;
    };
    const std::vector<Case> cases{
        {"on whole pixels", [](auto& text) { text.setPosition(10, 10); }},
        {"between pixels", [](auto& text) { text.setPosition(300.3, 10.6); }},
        {"scaled and faded", [](auto& text) { text.setScale(1.5), text.setAlpha(0.7), text.setPosition(600, 5); }},
        {"turned", [](auto& text) { text.setRotation(0.3), text.setPosition(20, 80); }},
        {"in another colour", [](auto& text) { text.setColor(0xFFD040), text.setPosition(400, 120); }},
    };
    for (const Case& each : cases) {
        const auto text = stage().addNew<TextField>(200, 30, each.name, "Arial", 16, 0xFFFFFF, true);
        text->setFilter(GlowFilter{.color = 0x000000, .alpha = 1, .blur = 2});
        each.place(*text);
    }
    picture();

    Renderer renderer;
    const auto frame = [&](bool watched) {
        // A watcher makes the renderer draw each glow in full, which gives the picture to compare
        // with; without one it may keep text and glow as one picture.
        renderer.watchQuads(watched ? Renderer::QuadWatcher([](const auto&, const auto&) {}) : nullptr);
        renderer.beginFrame(stage(), Runtime::STAGE_WIDTH, Runtime::STAGE_HEIGHT);
        renderer.drawObject(stage());
        renderer.endFrame();
        return renderer.readPixels();
    };
    const Bitmap whole = frame(true);
    const Bitmap kept = frame(false);
    // Read before the next frame, since the count belongs to the last frame drawn. This one
    // includes the calls that make the kept pictures.
    const int callsWithNewPictures = renderer.drawCalls();
    const Bitmap keptAgain = frame(false);

    EXPECT_TRUE(kept == keptAgain);
    EXPECT_LT(renderer.drawCalls(), callsWithNewPictures) << "the second frame draws the kept pictures only";
    int inked = 0;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < Runtime::STAGE_WIDTH; ++x) {
            // Counts the pixels that differ from the bare background, so two frames that both lack
            // the texts can't pass.
            inked += whole.pixel(x, y) != background.pixel(x, y) ? 1 : 0;
            ASSERT_TRUE(hasColor(kept, x, y, whole.pixel(x, y) & 0xFFFFFF)) << "a blend rounds once, not 17 times";
        }
    }
    EXPECT_GT(inked, 2000) << "the texts and their glow are there";
}

TEST_F(Rendering, OnItsLastFrameOnlyWhatChangedIsDrawnAgainWithTheSamePixels) {
    stage().addNew<Image>(Texture::fromBitmap(twoHalves(1024, 200)));
    const auto box = stage().addNew<Quad>(20, 20, RED);
    box->setPosition(100, 50);
    const auto other = stage().addNew<Image>(plainTexture(30, 30, 0xC000FF00));
    other->setPosition(110, 60);
    const auto far = stage().addNew<Image>(plainTexture(10, 10, 0xFFFFFF00));
    far->setPosition(900, 150);
    const auto changing = stage().addNew<Image>(plainTexture(10, 10));
    changing->setPosition(700, 20);
    const auto clipped = stage().addNew<Sprite>();
    clipped->setClipRect(Rect{300, 20, 50, 50});
    // The halves meet at x 330, inside the clip both before and after it moves, so the moved clip
    // uncovers a different mix of them.
    clipped->addNew<Image>(Texture::fromBitmap(twoHalves(100, 100)))->setX(280);
    const auto label = stage().addNew<TextField>(200, 30, "Hello", "Arial", 16, 0xFFFFFF, true);
    label->setFilter(GlowFilter{.color = 0x000000, .alpha = 1, .blur = 2});
    label->setPosition(500, 100);
    std::shared_ptr<Image> added;
    picture();

    Renderer renderer;
    const auto frame = [&](bool onLastFrame) { return drawStage(renderer, onLastFrame); };
    const IntRect whole{0, 0, Runtime::STAGE_WIDTH, Runtime::STAGE_HEIGHT};
    struct Case {
        const char* name;
        std::function<void()> change;
        /// What is drawn again, unless any area will do.
        std::optional<std::vector<IntRect>> redrawn;
    };
    // The cases build on one another. An area covers the old place and the new one: the box going
    // from 100 to 101 gives 100 to 121, a width of 21, and the clip going from 300, 20 to 310, 30
    // gives 60 by 60. Moving the box back to 100 later gives the same 21.
    const std::vector<Case> cases{
        {"nothing", [] {}, std::vector<IntRect>{}},
        {"moved by a pixel", [&] { box->setX(101); }, std::vector{IntRect{100, 50, 21, 20}}},
        {"faded", [&] { other->setAlpha(0.5); }, std::vector{IntRect{110, 60, 30, 30}}},
        {"brought to the front", [&] { stage().setChildIndex(box.get(), stage().numChildren() - 1); },
         std::vector{IntRect{101, 50, 20, 20}}},
        {"hidden", [&] { far->setVisible(false); }, std::vector{IntRect{900, 150, 10, 10}}},
        {"two apart", [&] { far->setVisible(true), box->setX(100); },
         std::vector{IntRect{900, 150, 10, 10}, IntRect{100, 50, 21, 20}}},
        {"new pixels", [&] { changing->texture()->update(Bitmap(10, 10, 0xFF0000FF)); },
         std::vector{IntRect{700, 20, 10, 10}}},
        {"clip moved",
         [&] {
             clipped->setClipRect(Rect{310, 30, 50, 50});
         },
         std::vector{IntRect{300, 20, 60, 60}}},
        {"filtered", [&] { other->setFilter(ColorMatrixFilter::saturation(-1)); },
         std::vector{IntRect{110, 60, 30, 30}}},
        {"glowing text changed", [&] { label->setText("Hello there"); }, std::nullopt},
        {"added", [&] { added = stage().addNew<Image>(plainTexture(8, 8, 0xFF00FFFF)), added->setPosition(40, 300); },
         std::vector{IntRect{40, 300, 8, 8}}},
        {"removed", [&] { stage().removeChild(added); }, std::vector{IntRect{40, 300, 8, 8}}},
        {"scattered",
         [&] {
             for (DisplayObject* each : std::initializer_list<DisplayObject*>{box.get(), other.get(), far.get()})
                 each->setY(each->y() + 200);
             // Six objects have now moved, with an old and a new place each, yet at most four
             // areas may be reported, so some have to be joined.
             changing->setY(400), label->setY(500), clipped->setY(300);
         },
         std::nullopt},
        {"another colour behind", [&] { stage().setColor(0xFFEEDD); }, std::vector{whole}},
        {"drawn over by another renderer",
         [&] {
             Renderer intruder;
             // No object changes here; the other renderer's frame alone has to make the first one
             // give up its last frame.
             intruder.beginFrame(stage(), 64, 64);
             intruder.endFrame();
         },
         std::vector{whole}},
    };
    // Gives the renderer a last frame for the first case to build on.
    frame(false);
    for (const Case& each : cases) {
        each.change();
        const Bitmap kept = frame(true);
        // Copied before the whole frame below, which may change the areas reported. That whole
        // frame then serves as the last frame for the next case.
        const std::vector<IntRect> redrawn = renderer.redrawn();
        const Bitmap drawnWhole = frame(false);
        EXPECT_TRUE(kept == drawnWhole) << each.name;
        if (each.redrawn)
            EXPECT_EQ(redrawn, *each.redrawn) << each.name;
        else
            EXPECT_TRUE(!redrawn.empty() && redrawn.size() <= 4 && redrawn != std::vector{whole}) << each.name;
    }
}

TEST_F(Rendering, AChangeUnderOpaquePixelsDrawnAfterItIsNotDrawnAndTheFrameStaysWhole) {
    stage().addNew<Image>(Texture::fromBitmap(twoHalves(1024, 768)));
    // A wheel that turns in the middle, as beneath a dialog.
    const auto wheel = stage().addNew<Sprite>();
    wheel->setPosition(512, 384);
    // Set off by half its size, so it turns around its own centre at 512, 384. Turned, the square
    // of 40 reaches at most 28.3 from there.
    wheel->addNew<Image>(plainTexture(40, 40, 0xFF00FF00))->setPosition(-20, -20);
    // A panel of 300 by 200, opaque but for two clear corners.
    Bitmap panelPixels(300, 200, 0xFFFFFFEE);
    panelPixels.fillRect({0, 0, 24, 24}, 0);
    panelPixels.fillRect({276, 176, 24, 24}, 0);
    const auto opaque = Texture::fromBitmap(panelPixels);
    const auto translucent = plainTexture(300, 200, 0xC0FFFFEE);
    // Two of these side by side meet at 512, right through the wheel, so neither covers it alone.
    const auto halfOpaque = plainTexture(150, 200, 0xFF2020FF);
    // Compiled-in files lie at fixed places; a test's may come to lie where another one lay before.
    std::string file;
    // Room for both encoded pictures, so that writing the second into the string can't move its
    // storage.
    file.reserve(encodePng(panelPixels).size() + encodePng(Bitmap(300, 200, 0xC0FFFFEE)).size());
    const auto panel = stage().addNew<Sprite>();
    picture();

    Renderer renderer;
    const auto frame = [&](bool onLastFrame) { return drawStage(renderer, onLastFrame); };
    const auto show = [&](const std::shared_ptr<Texture>& texture, double x, double y) {
        const auto image = panel->addNew<Image>(texture);
        image->setPosition(x, y);
        return image;
    };
    // The cover is asked about as the wheel turns beneath it.
    const auto turnBeneath = [&] {
        frame(false);
        wheel->setRotation(wheel->rotation() + 0.3);
        frame(true);
    };
    // Where the next turn of the wheel is drawn, when nothing lies over it.
    const auto nextTurn = [&] {
        // The rotation is put back, so the turn made in the loop below sweeps the same box.
        // Nothing may cover the wheel yet, since at(0) throws when no area was redrawn.
        const double rotation = wheel->rotation();
        turnBeneath();
        wheel->setRotation(rotation);
        return renderer.redrawn().at(0);
    };
    struct Case {
        const char* name;
        std::function<void()> cover;
        bool drawn;
    };
    const std::vector<Case> cases{
        {"opaque", [&] { show(opaque, 362, 284); }, false},
        {"of two opaque halves", [&] { show(halfOpaque, 362, 284), show(halfOpaque, 512, 284); }, false},
        {"opaque and stretched, in grey",
         [&] {
             // Covers 400 to 850 by 300 to 600. Its clear corner grows to 36 and ends at 436, 336,
             // short of the wheel's box.
             const auto image = show(opaque, 400, 300);
             image->setScale(1.5);
             image->setFilter(ColorMatrixFilter::saturation(-1));
         },
         false},
        {"opaque but faded", [&] { show(opaque, 362, 284)->setAlpha(0.99); }, true},
        {"translucent", [&] { show(translucent, 362, 284); }, true},
        {"opaque but adding its light", [&] { show(opaque, 362, 284)->setAdditive(true); }, true},
        {"over part of it", [&] { show(opaque, 362, 384); }, true},
        {"with a clear corner over it", [&] { show(opaque, 480, 350); }, true},
        {"turned a little", [&] { show(opaque, 362, 284)->setRotation(0.01); }, true},
        {"beneath it", [&] { stage().setChildIndex(panel.get(), 1), show(opaque, 362, 284); }, true},
        {"opaque and scaled far out",
         [&] {
             // The picture becomes 1.5e10 wide, far past what 32-bit integers hold, while its
             // middle stays on the wheel.
             constexpr double FAR_OUT = 1e8;
             show(halfOpaque, 512 - 75 * FAR_OUT, 384 - 100 * FAR_OUT)->setScale(FAR_OUT);
         },
         false},
        {"clipped off the wheel's lower half",
         [&] {
             const auto clipped = panel->addNew<Sprite>();
             clipped->setClipRect(Rect{362, 284, 300, 100});
             clipped->addNew<Image>(opaque)->setPosition(362, 284);
         },
         true},
        {"stretched, with a clear texel beside the first that the wheel's box shows",
         [&] {
             const IntRect box = nextTurn();
             Bitmap pixels(200, 200, 0xFFFFFFEE);
             // The column's centre at box.x + 0.5 maps to (0.5 + 1.5 * 60.25 - 0.5) / 1.5 = 60.25.
             // That is within texel 60, so looking at the covered texels alone would miss the
             // clear one.
             pixels.fillRect({59, 0, 1, 200}, 0);
             // The box's first column samples a quarter of texel 59 and three quarters of texel 60.
             const auto image = show(Texture::fromBitmap(pixels), box.x + 0.5 - 1.5 * 60.25, box.y - 100);
             image->setScale(1.5);
         },
         true},
        {"stretched, with a clear texel beside the last that the wheel's box shows",
         [&] {
             const IntRect box = nextTurn();
             Bitmap pixels(200, 200, 0xFFFFFFEE);
             pixels.fillRect({61, 0, 1, 200}, 0);
             // The box's last column samples three quarters of texel 60 and a quarter of texel 61.
             const auto image = show(Texture::fromBitmap(pixels), box.right() - 0.5 - 1.5 * 60.75, box.y - 100);
             image->setScale(1.5);
         },
         true},
        {"made translucent after it was asked about",
         [&] {
             const auto texture = Texture::fromBitmap(panelPixels);
             show(texture, 362, 284);
             // Lets the renderer find the cover opaque once, so that an answer kept from then
             // would be wrong after the update.
             turnBeneath();
             texture->update(Bitmap(300, 200, 0xC0FFFFEE));
         },
         true},
        {"translucent, from a file where an opaque one lay when it was asked about",
         [&] {
             const auto lay = [&](const Bitmap& pixels) {
                 const std::string bytes = encodePng(pixels);
                 file.assign(bytes.data(), bytes.size());
             };
             lay(panelPixels);
             show(Texture::fromEmbeddedPng(file), 362, 284);
             turnBeneath();
             panel->removeChildren();
             // The same address is about to hold new bytes: a cover remembered by address alone
             // would still count as opaque.
             const char* const place = file.data();
             lay(Bitmap(300, 200, 0xC0FFFFEE));
             ASSERT_EQ(file.data(), place);
             show(Texture::fromEmbeddedPng(file), 362, 284);
         },
         true},
    };
    for (const Case& each : cases) {
        panel->removeChildren();
        // One case moves the panel beneath the wheel, so it is brought to the front again each
        // time.
        stage().setChildIndex(panel.get(), stage().numChildren() - 1);
        each.cover();
        // Drawn after the cover is in place, so that the turn is the only change left for the
        // partial frame.
        frame(false);
        wheel->setRotation(wheel->rotation() + 0.3);
        const Bitmap kept = frame(true);
        EXPECT_EQ(!renderer.redrawn().empty(), each.drawn) << each.name;
        EXPECT_TRUE(kept == frame(false)) << each.name;

        // The turns that it missed show as soon as the cover goes.
        wheel->setRotation(wheel->rotation() + 0.3);
        // Under an opaque cover this turn is not drawn, so the last frame still lacks it when the
        // cover goes.
        frame(true);
        panel->removeChildren();
        EXPECT_TRUE(frame(true) == frame(false)) << each.name << ", uncovered";
    }
}

} // namespace
} // namespace vesko
