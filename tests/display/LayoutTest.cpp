/*
 * Follows layouts from their XML to finished sprites, and from a symbol back to the XML and pieces
 * that a writer saves. The fixture packs a small archive with two registries and counts the event
 * that a sprite sends when its parts are in place. A sprite gets its name and position at once but
 * its parts about 0.2 seconds later, so a case has to let time run before it looks at children.
 * Between the two steps the container may vanish, and the cases check that nothing is left behind
 * then.
 */
#include "DisplayTest.h"
#include "common/EventType.h"
#include "display/FileCollector.h"
#include "display/UtilM.h"
#include "platform/gpu/LiveCounts.h"

#include <gmock/gmock.h>

namespace vesko {
namespace {

using testing::HasSubstr;

// This registry has a layout of its own for "Both" but holds neither "Panel" nor any picture, so
// it shows where lookups go next.
constexpr AssetRegistry GAME{"Game"};

// Numbers lose their fraction toward zero: -10.9 gives -10, -322.5 gives -322 and 17.9 gives 17,
// while "x" counts as 0. A piece is known by its name up to the first dot, so "back.old.png" is
// "back". The object in the comment, the unknown type and the tag that is not an object give
// nothing.
constexpr const char* PANEL = R"(<?xml version="1.0"?>
<object type="sprite" bg="back.old.png" bgX="-10.9" bgY="x" x="1021.25" y="-322.5" name="panel">
  <!-- <object type="button" bg="lost.png"/> -->
  <object type="sprite" bg="" x="5.050000000000001" name="row">
    <object type="button" bg="key.png" bgX="3" bgY="4" name="btn_ok" x="99" y="99"/>
  </object>
  <object type="textfield" x="1" y="2" name="label" font="Arial" color="16777215" size="17.9" hAlign="left"
          width="80.5" height="20" vAlign="center" text="a&#xD;b"/>
  <object type="bitmap" x="7" y="8" path="key.png" name="star.png"/>
  <object type="video" name="ignored"/>
  <note type="sprite" name="ignored"/>
</object>)";

class Layout : public DisplayTest {
protected:
    void SetUp() override {
        // "Panel" and its pieces are in the default registry; "Both" is in each of the two under a
        // different root name, which tells them apart.
        embed({{"EmbeddedAsset/Panel", PANEL},
               {"EmbeddedAsset/back", png(40, 30)},
               {"EmbeddedAsset/key", png(6, 6)},
               {"EmbeddedAsset/Both", R"(<object type="sprite" name="default"/>)"},
               {"EmbeddedAsset/Broken", "<object"},
               {"Game/Both", R"(<object type="sprite" name="game"/>)"}});
        countEventsOf(*container);
    }

    // Has to be called before the delay is over, or the event has already gone by.
    void countEventsOf(Sprite& sprite) {
        sprite.addEventListener(EventType::SPRITE_GENERATED, &owner, [this] { ++generated; });
    }

    std::shared_ptr<Sprite> container = std::make_shared<Sprite>();
    int generated = 0;
};

TEST_F(Layout, PlacesItsContainerAtOnceAndFillsItAFifthOfASecondLater) {
    // A child that was there before stays. In the finished list the background lies beneath it and
    // the new parts above it.
    container->addNew<Sprite>()->setName("earlier");
    DisplayConverter::reCreateSprite("Panel", true, container);
    EXPECT_EQ(container->name(), "panel");
    EXPECT_EQ(container->position(), (Point{1021, -322}));
    // Eleven frames fall just short of the delay, so nothing has been added yet.
    runFrames(11);
    EXPECT_EQ(container->numChildren(), 1);
    EXPECT_EQ(generated, 0);

    runFor(1);
    EXPECT_EQ(generated, 1);
    // The row has no picture of its own. Its box is that of its button: 5 + 3 = 8 across and 4
    // down. The button is placed by bgX and bgY, and its x and y of 99 are passed over.
    EXPECT_EQ(describe(*container), "picture -10 0 40 30\n"
                                    "earlier 0 0 0 0\n"
                                    "row 8 4 6 6\n"
                                    "  btn_ok button 3 4 6 6\n"
                                    "label 1 2 80 20\n"
                                    "picture 7 8 6 6\n");
    const auto label = UtilM::getChild<TextField>(container, "label");
    EXPECT_EQ(label->text(), "a\rb");
    EXPECT_EQ(label->color(), 0xFFFFFF);
    EXPECT_EQ(label->fontSize(), 17);
    // The layout says left, but a text field made from a layout is centred.
    EXPECT_EQ(label->hAlign(), HAlign::Center);
    for (const char* name : {"back", "label", "star"}) {
        EXPECT_FALSE(UtilM::getChild(container, name)->touchable()) << name;
    }
    // The lookup goes through direct children, and this button is inside the row.
    EXPECT_FALSE(UtilM::getChild(container, "btn_ok"));
}

TEST_F(Layout, WithoutRecursionShowsItsBackgroundAloneButMakesEveryTexture) {
    const auto root = DisplayConverter::reCreateSprite("Panel", false);
    countEventsOf(*root);
    // The pieces are "back" and "key". The second is used twice but counted once, and it is made
    // even though nothing here shows it.
    EXPECT_EQ(root->textureMap()->size(), 2);
    runFor(0.2);
    EXPECT_EQ(generated, 1);
    EXPECT_EQ(describe(*root), "picture -10 0 40 30\n");
}

TEST_F(Layout, IsNotBuiltForAContainerThatIsGoneOrDisposed) {
    const LiveCounts before = LiveCounts::now();
    // Nobody else holds this container, so it is gone when the call returns. The waiting build
    // must neither keep it alive nor touch it.
    DisplayConverter::reCreateSprite("Panel", true, std::make_shared<Sprite>());
    DisplayConverter::reCreateSprite("Panel", true, container);
    container->dispose();
    // Well past the delay, so that a build that was still pending would have run.
    runFor(1);
    // Disposing the container lets go of its own listeners as well.
    const LiveCounts after = LiveCounts::now();
    EXPECT_EQ(after.displayObjects, before.displayObjects);
    EXPECT_EQ(after.textures, before.textures);
    EXPECT_EQ(after.frameTasks, before.frameTasks);
}

TEST_F(Layout, LayoutsFallBackToTheDefaultRegistryButPiecesGoToTheFiles) {
    EXPECT_EQ(DisplayConverter::reCreateSprite("Both", true, {}, {}, "", GAME)->name(), "game");
    EXPECT_EQ(DisplayConverter::reCreateSprite("Both")->name(), "default");

    // The archive has both pieces as well, 40 and 6 wide, but in the default registry. With
    // another registry the files are used: 11 shows that the main folder comes before WORD_TYPE,
    // and 13 that WORD_TYPE is tried when the main folder has no such file.
    DisplayConverter::storageFolder().write("back.png", png(11, 11));
    DisplayConverter::storageFolder("WORD_TYPE").write("back.png", png(12, 12));
    DisplayConverter::storageFolder("WORD_TYPE").write("key.png", png(13, 13));
    const auto root = DisplayConverter::reCreateSprite("Panel", true, {}, {}, "", GAME);
    EXPECT_EQ(root->textureMap()->at("back")->width(), 11);
    EXPECT_EQ(root->textureMap()->at("key")->width(), 13);
}

TEST_F(Layout, OneThatIsMissingBrokenOrShortOfAPieceAnnouncesNothing) {
    testing::internal::CaptureStderr();
    DisplayConverter::reCreateSprite("panel", true, container);
    DisplayConverter::reCreateSprite("Broken", true, container);
    // Neither a missing layout nor a broken one has touched the container, not even its name.
    EXPECT_EQ(container->name(), "");
    // The layout is found through the default registry, but "back" is in no file and not in this
    // registry, so the build is given up whole.
    DisplayConverter::reCreateSprite("Panel", true, container, {}, "", GAME);
    runFor(1);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::AllOf(HasSubstr("Broken"), HasSubstr("back")));
    EXPECT_EQ(generated, 0);
    EXPECT_EQ(container->numChildren(), 0);
}

TEST_F(Layout, CopiesShareTexturesAndHandlerAndAButtonMayTearTheFamilyDown) {
    std::string pressed;
    const auto root =
        DisplayConverter::reCreateSprite("Panel", true, {}, {&owner, [&](Event& event) {
                                                                 // The name is read first, because the next line
                                                                 // takes apart the panel that holds this very button
                                                                 // while its event is still being handled.
                                                                 pressed = event.currentTargetAs<Button>()->name();
                                                                 DisplayConverter::destroyPanel(container);
                                                             }});
    runFor(0.2);
    // Counted once the build is done, so that the copy is measured against a full set.
    const long textures = LiveCounts::now().textures;
    const auto copy = root->copySprite();
    EXPECT_EQ(describe(*copy), describe(*root));
    EXPECT_EQ(LiveCounts::now().textures, textures);

    // The copy took over the layout's place, which is above the stage. From 100,100 the middle of
    // the button is at 100 + 5 + 3 + 3 = 111 across and 100 + 4 + 3 = 107 down, where the tap can
    // reach it.
    copy->setPosition(100, 100);
    container->addChild(copy);
    runtime().stage().addChild(container);
    tap(*UtilM::getChild(UtilM::getChild(copy, "row"), "btn_ok"));
    EXPECT_EQ(pressed, "btn_ok");
    EXPECT_EQ(container->numChildren(), 0);
    // The two are "back" and "key". They are freed once for the whole family, so the first sprite
    // loses them along with its copy.
    EXPECT_EQ(LiveCounts::now().textures, textures - 2);
    EXPECT_EQ(std::make_shared<LoadedSprite>()->copySprite()->numChildren(), 0);
}

TEST_F(Layout, TheWriterNamesPiecesByDepthAndKeepsNamesakesThatDifferApart) {
    // The raw string needs a delimiter of its own, as each translate(...) followed by a quote
    // would end a plain one. Box {1} differs from {0} in colour alone, which makes the two parts
    // named "dot" different pictures.
    const auto symbol = symbolFrom(fmt::format(R"svg(<svg x="0.1">{0}
            <g name="a" transform="translate(30 0)"><g name="dot">{0}</g></g>
            <g name="b"><g name="dot">{1}</g></g>
            <g name="go" kind="button" transform="translate(50 60)">{0}</g>
            <g name="pin" kind="picture" transform="translate(2.5 0)">{0}</g>
            <text name="t" x="1" y="2" width="3" height="4" align="justify">&lt;</text>
            <text name="typed" kind="input" width="3" height="4"/></svg>)svg",
                                               box(-4, -2, 10, 5), box(-4, -2, 10, 5, "#00f")),
                                   "Card");
    ASSERT_TRUE(DisplayConverter::saveSprite(*symbol, true, 0, "", "WORD_TYPE"));

    // The number in a piece's name is its depth: the root is 1, "a" is 2, "dot" is 3. The second,
    // different "dot" gets "_2". With the margin, -4 - 10 = -14 and -2 - 10 = -12; a button adds
    // its place, 50 - 14 = 36 and 60 - 12 = 48. A picture has no margin, and 2.5 - 4 = -1.5 is
    // written as -1. The input field is left out.
    EXPECT_EQ(DisplayConverter::storageFolder("WORD_TYPE").read("Card.xml"),
              R"(<object type="sprite" bg="Card___1___instance1.png" bgX="-14" bgY="-12" x="0.1" y="0" name="instance1">
  <object type="sprite" bg="Card___2___a.png" bgX="-14" bgY="-12" x="30" y="0" name="a">
    <object type="sprite" bg="Card___3___dot.png" bgX="-14" bgY="-12" x="0" y="0" name="dot" />
  </object>
  <object type="sprite" bg="Card___2___b.png" bgX="-14" bgY="-12" x="0" y="0" name="b">
    <object type="sprite" bg="Card___3___dot_2.png" bgX="-14" bgY="-12" x="0" y="0" name="dot" />
  </object>
  <object type="button" bg="Card___2___go.png" bgX="36" bgY="48" name="go" x="50" y="60" />
  <object type="bitmap" x="-1" y="-2" path="pin___1___pin.png" name="pin___1___pin.png" />
  <object type="textfield" x="1" y="2" name="t" font="VAGRounded BT" color="1392749" size="16" width="3" height="4" )"
              R"(vAlign="center" text="&lt;" />
</object>
)");
    // Seven pieces and the layout itself.
    EXPECT_EQ(FileCollector::i().list.size(), 8);
    EXPECT_EQ(FileCollector::i().list.back().folder, "DISPLAY_CONVERTER/WORD_TYPE");

    // Read back from the folder it was saved in, which also proves that the names in the layout
    // lead to the pieces.
    const auto root = DisplayConverter::reCreateSprite("Card", true, {}, {}, "WORD_TYPE");
    runFor(0.2);
    const auto colorOfDotIn = [&root](const char* name) {
        const auto dot = UtilM::getChild<LoadedSprite>(UtilM::getChild(root, name), "dot");
        return dot->image()->texture()->toBitmap().pixel(10, 10);
    };
    EXPECT_EQ(colorOfDotIn("a"), RED);
    EXPECT_EQ(colorOfDotIn("b"), BLUE);
    // Only the root's own box is in its picture, ten pixels in; the parts have pictures of their
    // own.
    EXPECT_EQ(root->image()->texture()->toBitmap().opaqueBounds(), (IntRect{10, 10, 10, 5}));
}

} // namespace
} // namespace vesko
