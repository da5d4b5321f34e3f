/*
 * Follows vector clips and buttons on their way to textures: BitmapCreator paints them into named
 * items, TextureAtlasCollection packs the items into pages, Emberwick keeps a named set of them
 * and saves it to or loads it from the cache, and EmberWickManager answers requests from whichever
 * source it has. A clip that was just built arrives before the request returns, one from the cache
 * some frames later, and many tests turn on that difference. Clips from either route are compared
 * with one expected description.
 */
#include "DisplayTest.h"
#include "display/UtilM.h"
#include "display/emberwick/AtlasError.h"
#include "display/emberwick/BitmapCreator.h"
#include "display/emberwick/EmberWickManager.h"
#include "display/emberwick/Emberwick.h"
#include "platform/core/Text.h"
#include "platform/vg/Drawing.h"

#include <gmock/gmock.h>

namespace vesko {
namespace {

using testing::ElementsAre;
using testing::ThrowsMessage;

/// Frames 1 to 3 are alike, 4 is the same picture moved, 5 is empty, and 6 to 10 are alike.
std::shared_ptr<vg::Clip> makeClip() {
    // The key at frame 3 changes nothing, so frame 3 still has to merge with 1 and 2. The one at 4
    // moves the box by 10, which widens the area of the whole clip from 40 to 50.
    return symbolFrom<vg::Clip>(R"(<svg frames="10" x="100" y="200" scale="-1 2"><g on="1-4" keys="3; 4 x=10">)" +
                                box(-20, -30, 40, 60) + R"(</g><g on="6-">)" + box(0, 0, 4, 4, "#00f") + "</g></svg>");
}

// The bitmap stays blank, since packing depends on name and size.
std::shared_ptr<TextureAtlasItem> makeItem(std::string name, int width, int height) {
    return std::make_shared<TextureAtlasItem>(TextureAtlasItem{name, std::make_shared<Bitmap>(width, height)});
}

class Atlas : public DisplayTest {
protected:
    /// Everything that can be seen of a clip.
    static std::string describeClip(const AnimatedClip& clip) {
        std::string text = fmt::format("{} fps, pivot {} {}\n", clip.fps(), clip.pivotX(), clip.pivotY());
        for (int frame = 0; frame < clip.numFrames(); ++frame) {
            const Texture& texture = *clip.frameTexture(frame);
            const Rect area = texture.contentArea();
            // Adding 0.0 turns a negative zero into a plain one, which would otherwise print as
            // "-0".
            text += fmt::format("{} s, {:08X} at {} {} in {} x {}\n", clip.frameDuration(frame),
                                texture.toBitmap().pixel(0, 0), area.x + 0.0, area.y + 0.0, texture.width(),
                                texture.height());
        }
        return text;
    }

    /// The clip, if it is handed out before the request returns; `latest` gets it in any case.
    std::shared_ptr<AnimatedClip> request(std::string_view name) {
        // Cleared first, so that a null result means the clip has not arrived yet, not that an old
        // one is still here.
        latest = nullptr;
        EmberWickManager::i().getMovieClip(
            makeClip(), name, owner,
            [this](auto clip) {
                latest = clip;
                ++arrivals;
            },
            8);
        return latest;
    }

    // At 8 fps a frame lasts 0.125 s: frames 1 to 3 give 0.375 and 6 to 9 give 0.5, while 10 is
    // kept apart. The pivot is the clip's origin seen from its top left corner at (-20, -30),
    // which is also why the blue square, drawn at the origin, sits at 20 30.
    static constexpr const char* EXPECTED_CLIP = "8 fps, pivot 20 30\n"
                                                 "0.375 s, FFFF0000 at 0 0 in 50 x 60\n"
                                                 "0.125 s, FFFF0000 at 10 0 in 50 x 60\n"
                                                 "0.125 s, 00000000 at 0 0 in 50 x 60\n"
                                                 "0.5 s, FF0000FF at 20 30 in 50 x 60\n"
                                                 "0.125 s, FF0000FF at 20 30 in 50 x 60\n";

    const Folder cache = files().cache().sub("emberwick");
    std::shared_ptr<AnimatedClip> latest;
    int arrivals = 0;
};

TEST_F(Atlas, HeldFramesMergeMovedOnesShareAndTheLastStandsAlone) {
    const auto clip = makeClip();
    const AtlasItems items = BitmapCreator::convertClipToBitmaps("N", *clip, 8);
    std::vector<std::string> names;
    // An item is named after the first frame of its run, so the gaps in the numbers show how long
    // a picture is held.
    std::ranges::transform(items, std::back_inserter(names), &TextureAtlasItem::name);
    ASSERT_THAT(names, ElementsAre("N_01", "N_04", "N_05", "N_06", "N_10"));
    EXPECT_EQ(items[1]->bitmap, items[0]->bitmap);
    // The frame's negative x means that the shared bitmap is shown 10 further right inside the 50
    // x 60 area.
    EXPECT_EQ(items[1]->frame, (IntRect{-10, 0, 50, 60}));
    EXPECT_NE(items[4]->bitmap, items[3]->bitmap);
    // The conversion plays the clip through and leaves it on its last frame.
    EXPECT_EQ(clip->currentFrame(), 10);
}

TEST_F(Atlas, AButtonsStatesShareOneFrameAndALookAlikeDownSharesItsBitmap) {
    const auto drawing = [](const Rect& area) {
        auto state = std::make_shared<vg::Drawing>();
        state->fillRect(area, 0xFF0000);
        return state;
    };
    const auto up = drawing({0, 0, 10, 10});
    // Together the states span x -5 to 15, hence the common width of 20. The narrower up state
    // keeps its 10 x 10 bitmap and gets a frame that starts at -5; the origin of both is 5 from
    // the left edge.
    const AtlasItems wider = BitmapCreator::convertButtonToBitmaps("b", vg::Button(up, drawing({-5, 0, 20, 10})));
    ASSERT_EQ(wider.size(), 2u);
    EXPECT_EQ(wider[0]->name, "b_up");
    EXPECT_EQ(wider[1]->name, "b_down");
    EXPECT_EQ(wider[0]->bitmap->rect(), (IntRect{0, 0, 10, 10}));
    EXPECT_EQ(wider[1]->bitmap->rect(), (IntRect{0, 0, 20, 10}));
    EXPECT_EQ(wider[0]->frame, (IntRect{-5, 0, 20, 10}));
    EXPECT_EQ(wider[1]->frame, (IntRect{0, 0, 20, 10}));
    EXPECT_EQ(wider[0]->origin, (Point{5, 0}));
    EXPECT_EQ(wider[1]->origin, (Point{5, 0}));
    EXPECT_FALSE(wider[1]->duration);

    const AtlasItems alike = BitmapCreator::convertButtonToBitmaps("b", vg::Button(up, drawing({0, 0, 10, 10})));
    // The two drawings are separate objects, so it is their pixels that are found equal.
    EXPECT_EQ(alike[1]->bitmap, alike[0]->bitmap);
}

TEST_F(Atlas, PagesAreAsSmallAndAsFewAsTheRulesMakeThem) {
    // A padding of 1 is added to each size before packing. 101 x 81 fits a 512 page 5 times across
    // and 6 times down, which is just 30. Two columns of 65 need 130, over 128, so the squares of
    // 64 stand in one column of three and the fourth gets a page of its own. 256 becomes 257 and
    // needs a side of 512. No items make no page.
    const struct {
        int count;
        int width;
        int height;
        const char* pages;
    } cases[] = {
        {1, 100, 80, "1 on 128x128 "},
        {30, 100, 80, "30 on 512x512 "},
        {4, 64, 64, "3 on 128x256 1 on 128x128 "},
        {5, 1000, 1000, "4 on 2048x2048 1 on 1024x1024 "},
        {1, 256, 100, "1 on 512x128 "},
        {0, 0, 0, ""},
    };
    for (const auto& row : cases) {
        TextureAtlasCollection collection;
        for (int index = 0; index < row.count; ++index) {
            collection.addItem(makeItem(std::to_string(index), row.width, row.height));
        }
        collection.generateAtlas(false, 1);
        std::string pages;
        for (const TextureNode& page : collection.textureNodes()) {
            pages += fmt::format("{} on {}x{} ", page.items().size(), page.rect().width, page.rect().height);
        }
        EXPECT_EQ(pages, row.pages);
    }
}

TEST_F(Atlas, APageIsPackedHighestThenWidestAndListedByName) {
    TextureAtlasCollection collection;
    collection.addItem(makeItem("A_1", 4, 4));
    collection.addItem(makeItem("b_2", 6, 4));
    collection.addItem(makeItem("a_3", 2, 9));
    // a_3 was added last but is the highest, so it is already at the front. The frame given here
    // is what adds the frame attributes to its entry; the others have none.
    collection.items().front()->frame = IntRect{-1, 0, 3, 9};
    collection.generateAtlas(false, 1);
    // Width and height include the padding of 1, so the 4 x 4 picture is listed as 5 x 5.
    EXPECT_EQ(collection.textureNodes().at(0).map("p.png"), R"(<TextureAtlas imagePath="p.png">
  <SubTexture name="A_1" x="3" y="0" width="5" height="5" />
  <SubTexture name="a_3" x="0" y="0" width="3" height="10" frameX="-1" frameY="0" frameWidth="3" frameHeight="9" />
  <SubTexture name="b_2" x="0" y="10" width="7" height="5" />
</TextureAtlas>
)");
}

TEST_F(Atlas, TakenNamesAndOversizedPicturesAreRefused) {
    const auto tooLarge = ThrowsMessage<AtlasError>("Bitmap too large to add to the texture atlas");
    TextureAtlasCollection collection;
    EXPECT_THAT([&] { collection.addItem(makeItem("a", 2049, 1)); }, tooLarge);
    // The refused picture has taken the name "a" all the same.
    EXPECT_THAT([&] { collection.addItem(makeItem("a", 1, 1)); },
                ThrowsMessage<AtlasError>("Subtexture name already in use - a"));
    // 2048 is accepted as an item, but with its padding it needs 2049, and that is noticed when
    // the pages are made.
    collection.addItem(makeItem("no room for padding", 2048, 1));
    EXPECT_THAT([&] { collection.generateAtlas(false, 1); }, tooLarge);

    Emberwick builder("set");
    builder.addMovieClip("c", makeClip(), 8);
    EXPECT_THAT([&] { builder.addMovieClip("c", makeClip(), 8); },
                ThrowsMessage<AtlasError>("An object with that name already exists - c"));
}

TEST_F(Atlas, ASavedSetBringsBackItsImagesWithWholePivotsAndNoButtons) {
    const auto picture = std::make_shared<vg::Drawing>();
    picture->fillRect({-10.5, -20, 30, 30}, 0xFF0000);
    Emberwick builder("set");
    builder.addDisplayObject("picture", picture);
    builder.addButton("button", std::make_shared<vg::Button>(picture, nullptr));
    builder.generateGpuAssets();
    EXPECT_EQ(builder.getImage("picture")->pivotX(), 10.5);
    // The button's pivot is rounded up from 10.5 to a whole pixel, while the image keeps its
    // fraction until it has been through the cache.
    EXPECT_EQ(builder.getButton("button")->pivotX(), 11);
    ASSERT_TRUE(builder.saveToCache());

    Emberwick loader("set");
    loader.loadFromCache();
    // Loading does not finish within the call; the image is there a frame later.
    runFrames(1);
    ASSERT_TRUE(loader.getImage("picture"));
    EXPECT_EQ(loader.getImage("picture")->pivotX(), 10);
    EXPECT_FALSE(loader.getButton("button"));
    EXPECT_FALSE(loader.getCollection());
}

TEST_F(Atlas, AnAnimationSurvivesBuildSaveAndReload) {
    const auto built = request("My room_clip.3");
    ASSERT_TRUE(built);
    EXPECT_EQ(describeClip(*built), EXPECTED_CLIP);
    EXPECT_TRUE(cache.exists("My room_clip.3_0.png"));

    // The set is in the cache by now, so this request returns before the clip arrives.
    EXPECT_FALSE(request("My room_clip.3"));
    runFrames(1);
    ASSERT_TRUE(latest);
    EXPECT_EQ(describeClip(*latest), EXPECTED_CLIP);
    EXPECT_EQ(latest->name(), "My room_clip.3");
    // One unit past the pivot (20, 30) lands at 100 - 1 and 200 + 1: the place and the mirroring
    // of the source are carried over, its vertical scale of 2 is not.
    EXPECT_EQ(latest->transform().apply({21, 31}), (Point{99, 201}));
    EXPECT_FALSE(latest->isPlaying());

    // Disposes of the textures the manager built itself. A clip loaded from the cache belongs to
    // its receiver, who has to dispose of it, and that takes the whole page behind its frames
    // along.
    EmberWickManager::i().purgeCollection();
    EXPECT_TRUE(built->texture()->isDisposed());
    EXPECT_FALSE(latest->texture()->isDisposed());
    UtilM::disposeMovieClip(latest);
    EXPECT_TRUE(latest->frameTexture(4)->parent()->isDisposed());
}

TEST_F(Atlas, ADamagedCacheIsRebuiltAndAnswersOnce) {
    const struct {
        const char* file;
        const char* from; ///< Null: the file is deleted.
        const char* to;
    } cases[] = {
        {"set_0.png", nullptr, nullptr},        {"set_0.xml", nullptr, nullptr},
        {"set_0.png", "IDAT", "IDAX"},          {"set_0.xml", "</TextureAtlas>", ""},
        {"set_0.xml", "set_04", "other"},       {"set_0.xml", "x=\"0\"", "x=\"9000\""},
        {"set.xml", "<assets>", "<"},           {"set.xml", "<map ", "<nothing "},
        {"set.xml", "0.375", "soon"},           {"set.xml", "name=\"set\"", "name=\"other\""},
        {"set.xml", "set_0.png", "../set.png"},
    };
    request("set");
    // Gives the row with "../set.png" a sound picture to point at, so that its path is the reason
    // for the rebuild and not a missing file.
    files().cache().write("set.png", *cache.read("set_0.png"));
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        const std::string sound = cache.read(row.file).value();
        if (row.from) {
            // Without this, a row whose text no longer occurs in the file would damage nothing and
            // still pass.
            ASSERT_THAT(sound, testing::HasSubstr(row.from));
            cache.write(row.file, replaceFirst(sound, row.from, row.to));
        } else {
            cache.remove(row.file);
        }
        arrivals = 0;
        request("set");
        // Leaves time for the load to fail and for the rebuild that follows.
        runFrames(3);
        ASSERT_EQ(arrivals, 1);
        EXPECT_EQ(describeClip(*latest), EXPECTED_CLIP);
        // The rebuild also replaces the damaged file, byte for byte, so the next row starts from a
        // sound set.
        EXPECT_EQ(cache.read(row.file), sound);
    }
}

TEST_F(Atlas, ASetThatCannotBeSavedIsHandedOutAllTheSame) {
    // The clip is built and returned as usual; it is the saving outside the folder that does not
    // happen.
    EXPECT_TRUE(request("../escape"));
    EXPECT_FALSE(files().cache().exists("escape.xml"));
    EXPECT_FALSE(files().cache().exists("escape_0.png"));

    // With a file of that name, the folder for the sets cannot be created, so saving has to fail.
    files().cache().write("emberwick", "a file in the folder's place");
    EXPECT_TRUE(request("set"));
}

TEST_F(Atlas, ACallerThatHasCancelledIsNotCalledBack) {
    request("set");
    // The first request was answered at once. This one waits for the cache, and cancelling drops
    // it, which leaves one arrival.
    request("set");
    owner.cancelPending();
    runFrames(3);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(Atlas, AnEmbeddedSetComesAtOnceWithTexturesOfItsOwnAndNoFiles) {
    const auto first = request("com.lorvane.lorvaneair.module.landing.BtnJoinDefault");
    const auto second = request("com.lorvane.lorvaneair.module.landing.BtnJoinDefault");
    ASSERT_TRUE(first && second);
    // The rate is the embedded set's own: 8 was asked for, and the clip passed in is not used for
    // it.
    EXPECT_EQ(first->fps(), 30);
    EXPECT_FALSE(std::filesystem::exists(cache.path()));

    // Neither disposing of the first clip nor the purge may reach the second, whose pixels can
    // still be read below.
    UtilM::disposeMovieClip(first);
    EmberWickManager::i().purgeCollection();
    EXPECT_FALSE(second->texture()->toBitmap().opaqueBounds().empty());
}

} // namespace
} // namespace vesko
