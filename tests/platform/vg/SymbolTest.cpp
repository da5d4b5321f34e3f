/*
 * Builds small symbols from SVG strings and checks what the reader made of them: places, artwork,
 * button states and the frames of a clip. Tests go from symbolFrom through childByName to a
 * property, or to a pixel that colorAt draws. Dynamic text is built directly, and refusals go
 * through readSymbol, which hands back an error text. Bounds and pixels are in the object's own
 * space unless boundsIn names another.
 */
#include "platform/vg/Button.h"
#include "platform/vg/Clip.h"
#include "platform/vg/Picture.h"
#include "platform/vg/TextField.h"
#include "support/TestSymbol.h"

#include <gmock/gmock.h>

namespace vesko::vg {
namespace {

// Draws a window of one pixel and returns it with the alpha in the top byte, so 0 means that
// nothing was drawn there. x and y may be negative, as artwork can lie on either side of the
// origin.
std::uint32_t colorAt(const DisplayObject& object, int x, int y) {
    return rasterize(object, {x, y, 1, 1}).pixel(0, 0);
}

TEST(Symbol, ObjectsTakeTheirPlacesAndLeaveTheRestOfATransformToTheirArtwork) {
    const auto symbol = symbolFrom<Sprite>(R"svg(
        <svg x="7" y="9" fill="#00f">
          <g transform="translate(100 50) scale(2)">
            <g name="part" transform="translate(10 5)" data-room_name="Uptown"><rect x="-5" width="10" height="20"/></g>
            <text name="label" x="1" y="2" width="30" height="10" size="8" color="#0f0" align="right">Hi\nyou</text>
          </g>
          <g kind="sprite" scale="-1 1" bounds="0 0 4 4"/>
        </svg>)svg");
    EXPECT_EQ(symbol->position(), (Point{7, 9}));

    const auto part = symbol->childByName<Sprite>("part");
    ASSERT_TRUE(part);
    // 100 + 2 * 10 and 50 + 2 * 5. The group's scale stretches the offset but does not stay on the
    // part as scaleX: it goes into the artwork, so the 10 x 20 rectangle at -5 measures 20 x 40 at
    // -10.
    EXPECT_EQ(part->position(), (Point{120, 60}));
    EXPECT_EQ(part->scaleX(), 1);
    EXPECT_EQ(part->bounds(), (Rect{-10, 0, 20, 40}));
    // With no target space the root's own place counts too: 120 - 10 + 7 and 60 + 9.
    EXPECT_EQ(part->boundsIn(nullptr), (Rect{117, 69, 20, 40}));
    EXPECT_EQ(colorAt(*part, -10, 39), BLUE);
    EXPECT_EQ(part->property("room_name"), "Uptown");

    const auto label = symbol->childByName<TextField>("label");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->boundsIn(symbol.get()), (Rect{102, 54, 60, 20}));
    // The raw string holds a backslash and an n; the reader turns the pair into a line break.
    EXPECT_EQ(label->text(), "Hi\nyou");
    EXPECT_EQ(label->format().size, 16);
    EXPECT_EQ(label->format().color, 0x00FF00);

    EXPECT_EQ(symbol->childByName("instance2")->boundsIn(symbol.get()), (Rect{-4, 0, 4, 4}));
}

TEST(Symbol, FiltersAndTranslucentGroupsAreWholeOnEverySideOfTheOrigin) {
    const auto symbol = symbolFrom(R"svg(
        <svg>
          <defs><filter id="f" x="-9" y="-9" width="19" height="19"><feGaussianBlur stdDeviation="20"/></filter></defs>
          <rect x="-320" y="-20" width="40" height="40" filter="url(#f)"/>
          <g opacity="0.5"><rect x="-100" y="-100" width="10" height="10" fill="#f00"/></g>
        </svg>)svg");
    // The rectangle starts at -320, but its blur reaches much further. Bounds that stopped at the
    // bare shape would cut the blur off.
    EXPECT_LT(symbol->bounds().x, -355);
    EXPECT_GT(colorAt(*symbol, -350, 0) >> 24, 0);
    // Half of 255 rounds up to 0x80, and the red stays full instead of being darkened by the
    // alpha.
    EXPECT_EQ(colorAt(*symbol, -95, -95), 0x80FF0000);
}

TEST(Symbol, TheBestQualityDrawsAfreshWhereTheFastOneStretchesAPicture) {
    const auto symbol = symbolFrom("<svg>" + box(1, 0, 1, 4) + box(2, 0, 1, 4, "#00f") + "</svg>");
    Bitmap best(40, 40);
    Bitmap fast(40, 40);
    symbol->draw(best, Matrix::scaling(10, 10), Quality::Best);
    symbol->draw(fast, Matrix::scaling(10, 10), Quality::Fast);
    EXPECT_EQ(best.opaqueBounds(), (IntRect{10, 0, 20, 40}));
    EXPECT_EQ(best.pixel(19, 20), RED);
    // Red fills columns 10 to 19 and blue 20 to 29. At the seam the fast way mixes the two, but
    // the pixel must stay opaque.
    EXPECT_NE(fast.pixel(19, 20), RED);
    EXPECT_EQ(fast.alphaAt(19, 20), 255);
}

TEST(Symbol, AButtonsStatesShareTheRestOfItsArtworkAndTheirBounds) {
    const auto button =
        symbolFrom<Button>(R"(<svg kind="button"><g state="up">)" + box(0, 0, 10, 10) + R"(</g><g><g state="down">)" +
                           box(0, 4, 10, 10, "#0f0") + "</g></g>" + box(20, 0, 5, 5, "#00f") + "</svg>");
    EXPECT_EQ(colorAt(*button, 5, 5), RED);
    button->setDown(true);
    EXPECT_EQ(colorAt(*button, 5, 5), GREEN);
    EXPECT_EQ(colorAt(*button, 5, 1), 0);
    EXPECT_EQ(colorAt(*button, 22, 2), BLUE);
    // The union of all the boxes: 20 + 5 wide and, because of the green one, 4 + 10 high. Both
    // states report it, so pressing the button does not change its bounds.
    EXPECT_EQ(button->upState()->bounds(), (Rect{0, 0, 25, 14}));
    EXPECT_EQ(button->downState()->bounds(), (Rect{0, 0, 25, 14}));

    EXPECT_FALSE(symbolFrom<Button>(R"(<svg kind="button">)" + box(0, 0, 5, 5) + "</svg>")->downState());
}

TEST(Symbol, DynamicTextIsDrawnWhereItsAlignmentSays) {
    TextField field(200, 40);
    field.setText("Boo");
    const auto inkCenter = [&field](TextAlign align) {
        field.setFormat({.align = align});
        return rasterize(field, {0, 0, 200, 40}).opaqueBounds().center();
    };
    EXPECT_LT(inkCenter(TextAlign::Left).x, 30);
    EXPECT_GT(inkCenter(TextAlign::Right).x, 170);
    EXPECT_NEAR(inkCenter(TextAlign::Center).x, 100, 2);
    EXPECT_NEAR(inkCenter(TextAlign::Center).y, 20, 3);
}

TEST(Symbol, WhatBreaksTheFormatIsRefusedWithAReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"<svg><g></svg>", "mismatch"},
        {R"(<svg><g kind="movie"/></svg>)", "\"movie\" is not a kind"},
        {R"(<svg><g name="a" transform="spin 3"/></svg>)", "is not a transform"},
        {R"(<svg><text name="t" width="9"/></svg>)", "needs a width and a height"},
        {R"(<svg><text name="t" width="9" height="9" color="red"/></svg>)", "is not a colour"},
        {R"(<svg><g on="1"/></svg>)", "need a clip"},
        {R"(<svg frames="9"><g keys="5; 2"/></svg>)", "out of order"},
        {R"(<svg frames="9"><g keys="1 z=3"/></svg>)", "cannot set \"z\""},
        {R"(<svg frames="9" actions="3 goto NOWHERE"/>)", "NOWHERE"},
    };
    // Only a part of each message is compared, so the wording around it may change. An input that
    // was accepted would fail here as well, for want of the reason.
    for (const auto& [svg, reason] : cases) {
        EXPECT_THAT(readSymbol(svg).error(), testing::HasSubstr(reason));
    }
}

TEST(Timeline, KeysMoveAnObjectFromItsOwnPlaceAndOnPicksItsFrames) {
    const auto clip = symbolFrom<Clip>(R"svg(
        <svg frames="12">
          <g name="a" transform="translate(100 0)" keys="2; 6 x=40 alpha=0; 10 y=16 in; 12 scale=3 step"/>
          <g transform="scale(-1 1)"><g name="mirrored" keys="1 x=5 rotate=30"/></g>
          <g name="blink" on="2-3,11-"><rect width="8" height="8"/></g>
        </svg>)svg");
    // Key values are offsets from the object's own place. Frame 3 is a quarter of the way from key
    // 2 to key 6: 100 + 10 and 1 - 0.25. Frame 8 is halfway from 6 to 10, where easing in has
    // covered only a quarter of 16. At 11 the step still holds the old scale, and 99 is held to
    // the last frame, 12.
    const struct {
        int frame;
        Point position;
        double alpha;
        double scale;
        bool blinks;
    } cases[] = {{1, {100, 0}, 1, 1, false},
                 {3, {110, 0}, 0.75, 1, true},
                 {8, {140, 4}, 0, 1, false},
                 {11, {140, 16}, 0, 1, true},
                 {99, {140, 16}, 0, 3, true}};
    // Looked up once, because the jumps have to move this same object and not put a new one in its
    // place.
    const auto moving = clip->childByName("a");
    for (const auto& row : cases) {
        SCOPED_TRACE(row.frame);
        clip->gotoAndStop(row.frame);
        EXPECT_EQ(moving->position(), row.position);
        EXPECT_EQ(moving->alpha(), row.alpha);
        EXPECT_EQ(moving->scaleY(), row.scale);
        EXPECT_EQ(clip->childByName("blink") != nullptr, row.blinks);
        EXPECT_EQ(!clip->bounds().empty(), row.blinks);
    }
    EXPECT_EQ(clip->childByName("mirrored")->x(), -5);
    EXPECT_EQ(clip->childByName("mirrored")->rotation(), -30);
}

TEST(Timeline, ActionsStopJumpAndAnnounce) {
    auto clip = symbolFrom<Clip>(
        R"(<svg frames="8" labels="HOVER:4 SINK:7" actions="1 stop; 3 emit UP; 6 goto HOVER; 8 emit GONE"/>)");
    Object owner;
    std::string story;
    clip->addEventListener(EventKey<>{"UP"}, &owner, [&] { story += "up "; });
    clip->addEventListener(EventKey<>{"GONE"}, &owner, [&] { clip.reset(); });
    const auto run = [&](int frames) {
        for (int count = 0; count < frames; ++count) {
            clip->advanceFrame();
            story += fmt::format("{} ", clip->currentFrame());
        }
    };
    run(2);
    clip->gotoAndPlay(2);
    run(6);
    // Stopped on frame 1, the clip stays there for two turns. After the jump to 2, entering 3
    // emits before the frame is noted, and entering 6 goes to 4 within the same turn, so 6 never
    // appears.
    EXPECT_EQ(story, "1 1 up 3 4 5 4 5 4 ");

    clip->gotoAndStop(6);
    EXPECT_EQ(clip->currentFrame(), 6);
    clip->gotoAndPlay("SINK");
    // Called directly, since run would go on to read the frame of a clip that is gone. The
    // listener for GONE resets clip while its advanceFrame is still running.
    clip->advanceFrame();
    EXPECT_FALSE(clip) << "a listener may drop the clip";
}

} // namespace
} // namespace vesko::vg
