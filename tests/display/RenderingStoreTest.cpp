/*
 * Checks that finished drawings survive from one run to the next. A new RenderingStore on the same
 * folder stands for a new run, so what it finds must come from the disk or from the build's
 * archive and not from the memory of an earlier store. The cases cover what happens to damaged
 * data, which of the two sources comes first, and when kept drawings reach the disk.
 */
#include "display/RenderingStore.h"
#include "DisplayTest.h"

#include <gmock/gmock.h>

namespace vesko {
namespace {

class Renderings : public DisplayTest {
protected:
    static constexpr std::string_view KEY = "0123456789abcdef0123456789abcdef";

    Folder cache() const { return Folder(folder.path()).sub("renderings"); }

    // The offsets differ in size and sign, so that swapping or losing one of them shows.
    static vg::Rendering rendering(std::uint32_t color) { return {Bitmap(4, 3, color), 5, -6}; }

    // Says what went wrong in words, where a plain comparison could only report that the drawings
    // differ.
    static testing::AssertionResult holds(const std::optional<vg::Rendering>& found, const vg::Rendering& expected) {
        if (!found) {
            return testing::AssertionFailure() << "nothing was found";
        }
        if (found->pixels != expected.pixels || found->x != expected.x || found->y != expected.y) {
            return testing::AssertionFailure() << "other pixels were found";
        }
        return testing::AssertionSuccess();
    }
};

TEST_F(Renderings, WhatIsKeptIsFoundByTheRunsAfterAndWhatIsSpoiltIsDeletedAndDrawnAgain) {
    EXPECT_FALSE(RenderingStore(EmbeddedRendering, cache()).find(std::string(KEY)));
    {
        RenderingStore first(EmbeddedRendering, cache());
        first.keep(std::string(KEY), rendering(RED));
        // The folder is read next, so the drawing has to be on the disk by then.
        first.flush();
    }
    // Written whole under its key, with nothing left beside it.
    EXPECT_THAT(std::vector(std::filesystem::directory_iterator(cache().path()), {}),
                testing::ElementsAre(cache().path() / KEY));
    EXPECT_TRUE(holds(RenderingStore(EmbeddedRendering, cache()).find(std::string(KEY)), rendering(RED)));

    const std::string whole = *cache().read(KEY);
    // An empty file, one cut in half, and one of full length whose last byte is changed. The
    // length alone would not give the third away.
    const std::string spoilt[] = {"", whole.substr(0, whole.size() / 2), whole.substr(0, whole.size() - 1) + "?"};
    for (const std::string& bytes : spoilt) {
        SCOPED_TRACE(bytes.size());
        ASSERT_TRUE(cache().write(KEY, bytes));
        RenderingStore later(EmbeddedRendering, cache());
        EXPECT_FALSE(later.find(std::string(KEY)));
        // The spoilt file goes at the lookup itself and doesn't wait for a better one.
        EXPECT_FALSE(cache().exists(KEY));

        later.keep(std::string(KEY), rendering(GREEN));
        later.flush();
        EXPECT_TRUE(holds(RenderingStore(EmbeddedRendering, cache()).find(std::string(KEY)), rendering(GREEN)));
    }
}

TEST_F(Renderings, TheBuildsDrawingsComeFirstAndASpoiltOneFallsBackOnTheCache) {
    // Each key has a different colour in the archive and in the cache, so the colour found tells
    // the source. The archive has to be in place before the store looks anything up.
    embed({{EmbeddedRendering.pathOf("baked"), vg::packRendering(rendering(BLUE))},
           {EmbeddedRendering.pathOf("spoilt"), "VKR1 and not much more"}});
    ASSERT_TRUE(cache().write("baked", vg::packRendering(rendering(RED))));
    ASSERT_TRUE(cache().write("spoilt", vg::packRendering(rendering(GREEN))));

    RenderingStore store(EmbeddedRendering, cache());
    EXPECT_TRUE(holds(store.find("baked"), rendering(BLUE)));
    EXPECT_TRUE(holds(store.find("spoilt"), rendering(GREEN)));
    EXPECT_FALSE(store.find("neither"));
}

TEST_F(Renderings, EachDrawingIsWrittenOnceAndAllAreWrittenWhenTheRunEnds) {
    {
        RenderingStore store(EmbeddedRendering, cache());
        for (int i = 0; i < 20; ++i) {
            // The number is padded with zeros to 32 characters. The colours differ by as little as
            // one step of blue, so mixed-up drawings would be noticed.
            store.keep(fmt::format("{:032}", i), rendering(0xFF000000 | static_cast<std::uint32_t>(i)));
        }
        // A second drawing under a key already kept is dropped, and the loop below still expects
        // the first colour for 3. Nothing is flushed here: leaving the block has to write all
        // twenty.
        store.keep(fmt::format("{:032}", 3), rendering(RED));
    }
    for (int i = 0; i < 20; ++i) {
        EXPECT_TRUE(holds(RenderingStore(EmbeddedRendering, cache()).find(fmt::format("{:032}", i)),
                          rendering(0xFF000000 | static_cast<std::uint32_t>(i))));
    }
}

} // namespace
} // namespace vesko
