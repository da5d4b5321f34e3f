/*
 * Compares the baked layouts, symbols, atlas sets and fonts with what they stand for or with one
 * another. Most cases walk through the archive's entries, pick theirs by content or path, and
 * count what they compared, so that a walk that matches nothing fails instead of passing unseen. A
 * layout is held against the sprite made from its symbol, and a prepared symbol against the same
 * SVG read whole. The helpers flatten a sprite or a symbol into a list, so that two trees can be
 * compared entry by entry.
 */
#include "DisplayTest.h"
#include "display/EmbeddedFonts.h"
#include "display/LayoutNode.h"
#include "display/Symbols.h"
#include "display/emberwick/Emberwick.h"
#include "platform/core/Text.h"
#include "platform/gpu/FontRegistry.h"
#include "platform/vg/Button.h"
#include "platform/vg/Shape.h"
#include "platform/vg/SymbolReader.h"

#include <utility>
#include <vector>

// These look at the art that the build has really baked.

namespace vesko {
namespace {

class EmbeddedArt : public DisplayTest {
protected:
    /// The names and places of the parts, at every depth.
    // In the order of the children, so that two siblings of one name are both compared.
    static std::vector<std::pair<std::string, Point>> placesIn(const Sprite& sprite, const std::string& path = "") {
        std::vector<std::pair<std::string, Point>> places;
        for (const auto& child : sprite.children()) {
            // Pictures are passed over, so the comparison rests on the named parts alone.
            if (dynamic_cast<Image*>(child.get())) {
                continue;
            }
            // The path keeps namesakes under different parents apart: a part in a row reads
            // "/row/part".
            const std::string name = path + "/" + child->name();
            // A layout keeps whole pixels only.
            places.emplace_back(name, Point{std::trunc(child->x()), std::trunc(child->y())});
            // The inner parts go in straight after their parent, so a part that moved to another
            // parent or changed its turn among its siblings makes the lists differ.
            if (const auto* nested = dynamic_cast<Sprite*>(child.get())) {
                auto inner = placesIn(*nested, name);
                places.insert(places.end(), inner.begin(), inner.end());
            }
        }
        return places;
    }
};

TEST_F(EmbeddedArt, EveryLayoutGivesTheTreeThatItsSymbolGives) {
    int layouts = 0;
    for (const auto& [path, bytes] : instance<Archive>().entries()) {
        // Layouts are told by their first characters, as their paths carry no mark of their own;
        // entries that begin otherwise are passed over.
        if (!bytes.starts_with("<object ")) {
            continue;
        }
        SCOPED_TRACE(path);
        // The part of the path before the first slash names the registry, and the rest is the name
        // to look up in it. For "EmbeddedAsset/Panel" these are "EmbeddedAsset" and "Panel".
        const AssetRegistry registry(path.substr(0, path.find('/')));
        const std::string_view name = path.substr(path.find('/') + 1);
        const auto fromLayout = DisplayConverter::reCreateSprite(name, true, {}, {}, "", registry);
        // A layout fills its sprite after a delay. Compared any earlier, the tree would still lack
        // its parts.
        runFor(LoadedSprite::BUILD_DELAY);
        const auto fromSymbol = DisplayConverter::generateSprite(*makeSymbol(name, registry), true);

        EXPECT_TRUE(fromLayout->image());
        EXPECT_EQ(fromLayout->name(), fromSymbol->name());
        EXPECT_EQ(placesIn(*fromLayout), placesIn(*fromSymbol));
        ++layouts;
    }
    // Without this the case would pass with no layout in the archive.
    EXPECT_GT(layouts, 0);
}

TEST_F(EmbeddedArt, ARowLayoutNamesThePiecesOfTheLayoutThatItIsTakenFromAndThatLayoutLeavesItOut) {
    // Each row gives a layout, the layout it is taken from, and the name of its root, which the
    // parent must not contain.
    const std::tuple<std::string_view, std::string_view, std::string_view> rows[] = {
        {"ShopCatalogSlot", "ShopCatalog", "item0"},
        {"DefaultUserScoreBoardSlot", "DefaultUserScoreBoard", "slot1"},
        {"ThemeSelectionPanelBigBtn", "ThemeSelectionPanelMC", "bigbtn0"},
        {"ThemeSelectionPanelMCBtn", "ThemeSelectionPanelMC", "btn0"},
    };
    for (const auto& [row, parent, root] : rows) {
        SCOPED_TRACE(row);
        const auto layout = LayoutNode::parse(EmbeddedAsset.find(row).value_or(""));
        ASSERT_TRUE(layout);
        EXPECT_EQ(layout->text("name"), root);
        EXPECT_FALSE(layout->pieceKeys().empty());
        for (const std::string& key : layout->pieceKeys()) {
            // The three underscores end the parent's name. A key that begins
            // "ThemeSelectionPanelMCBtn___" would not pass as a piece of "ThemeSelectionPanelMC".
            EXPECT_TRUE(key.starts_with(fmt::format("{}___", parent))) << key;
            EXPECT_TRUE(EmbeddedAsset.has(key)) << key;
        }
        EXPECT_FALSE(contains(EmbeddedAsset.find(parent).value_or(""), fmt::format("name=\"{}\"", root)));
    }
}

/// Every piece of artwork in a symbol, in both states of its buttons and on every frame of its clips.
std::vector<const vg::Shape*> shapesOf(const vg::DisplayObject& object) {
    if (const auto* shape = dynamic_cast<const vg::Shape*>(&object)) {
        return {shape};
    }
    // The pointers belong to the symbol's tree, so the list must not outlive the symbol it was
    // taken from.
    std::vector<const vg::Shape*> shapes;
    // Takes null as well and adds nothing for it, so a button that lacks a state needs no check by
    // the caller.
    const auto add = [&shapes](const vg::DisplayObject* part) {
        if (part) {
            std::ranges::copy(shapesOf(*part), std::back_inserter(shapes));
        }
    };
    // Asked before the container, so that a button gives the shapes of both its states, up first
    // and then down.
    if (const auto* button = dynamic_cast<const vg::Button*>(&object)) {
        add(button->upState().get());
        add(button->downState().get());
    } else if (const auto* container = dynamic_cast<const vg::Container*>(&object)) {
        for (const auto& child : container->children()) {
            add(child.get());
        }
    }
    return shapes;
}

// Draws the artwork on a bitmap just large enough for it. The room of two pixels on each side also
// catches paint that strays a little over the bounds. For bounds at -4,-2 of 10 by 5 and no
// scaling, the area starts at -6,-4 and is 14 by 9, and the drawing is moved by 6,4 to lie inside
// it.
Bitmap drawn(const vg::Artwork& artwork, const vg::Paint& paint) {
    const IntRect area = enclosingPixels(paint.matrix.bounds(toRect(artwork.bounds())).inflated(2, 2));
    Bitmap pixels(area.width, area.height);
    vg::Paint moved = paint;
    // The shift comes after the paint's own matrix, because the area is measured in pixels that
    // are already scaled.
    moved.matrix = paint.matrix.then(Matrix::translation(-area.x, -area.y));
    artwork.draw(pixels, moved);
    return pixels;
}

TEST_F(EmbeddedArt, EveryShapeDrawsAsItDoesWithAllTheDefinitionsOfItsSymbolAndNoMeasuresBaked) {
    int shapes = 0;
    for (const auto& [path, svg] : instance<Archive>().entries()) {
        if (!contains(path, ".symbols/")) {
            continue;
        }
        SCOPED_TRACE(path);
        const auto prepared = vg::readSymbol(svg);
        const auto whole = vg::readSymbol(svg, "", vg::Preparation::Whole);
        // Both are dereferenced below, so a symbol that can't be read has to end the case here.
        ASSERT_TRUE(prepared && whole);
        const auto preparedShapes = shapesOf(**prepared);
        const auto wholeShapes = shapesOf(**whole);
        // The loop uses one index for both lists, and with different lengths it would run past the
        // end of one or compare shapes that don't belong together.
        ASSERT_EQ(preparedShapes.size(), wholeShapes.size());
        for (std::size_t index = 0; index < preparedShapes.size(); ++index) {
            const vg::Artwork& trimmed = preparedShapes[index]->artwork();
            const vg::Artwork& full = wholeShapes[index]->artwork();
            ASSERT_EQ(trimmed.outline(), full.outline()) << "shape " << index;
            ASSERT_EQ(trimmed.bounds(), full.bounds()) << "shape " << index;
            // The bitmaps are compared inside ASSERT_TRUE, which keeps their contents out of the
            // failure message.
            ASSERT_TRUE(drawn(trimmed, {}) == drawn(full, {})) << "shape " << index;
            // Drawn at another scale, the artwork is drawn afresh rather than from its picture at scale 1.
            const vg::Paint sharper{.matrix = Matrix::scaling(2, 2).then(Matrix::translation(0.5, 0.25))};
            ASSERT_TRUE(drawn(trimmed, sharper) == drawn(full, sharper)) << "shape " << index;
            ++shapes;
        }
    }
    EXPECT_GT(shapes, 500);
}

TEST_F(EmbeddedArt, TheLandingPageAndTheRoomsHaveTheirAtlasSets) {
    std::vector<std::string> names{"InitialPageLoading", "com.lorvane.lorvaneair.module.landing.BtnJoinDefault"};
    for (const char* clip : {"0", "1", "2", "3", "4", "5", "6", "front"}) {
        names.push_back(fmt::format("Uptown_shopmc_{}", clip));
    }
    for (const int clip : {0, 1, 2, 3, 7}) {
        names.push_back(fmt::format("Zov Ererod Ade_janim_{}", clip));
    }
    for (const std::string& name : names) {
        // The set has the same name as the clip that is looked for in it.
        Emberwick set(name);
        set.loadFromCache();
        ASSERT_TRUE(set.getMovieClip(name)) << name;
        EXPECT_GT(set.getMovieClip(name)->numFrames(), 2) << name;
    }
}

TEST_F(EmbeddedArt, EveryFontHasItsLettersAndKernsThem) {
    for (const char* name : {"VAG Round", "VAGRounded BT", "ArialBMF", "BigVAG"}) {
        SCOPED_TRACE(name);
        // Has to come before the lookup, which finds registered fonts.
        registerEmbeddedFont(name);
        const auto font = fonts().find(name);
        ASSERT_TRUE(font);
        EXPECT_GT(font->glyph(U' ')->advance, 0);
        // Negative kerning draws the pair closer together.
        EXPECT_LT(font->kerning(U'A', U'V'), 0);
        // Figures of one width, so that numbers in a column line up.
        for (char32_t digit = U'0'; digit <= U'9'; ++digit) {
            EXPECT_EQ(font->glyph(digit)->advance, font->glyph(U'0')->advance) << char(digit);
            for (char32_t next = U'0'; next <= U'9'; ++next)
                EXPECT_EQ(font->kerning(digit, next), 0) << char(digit) << char(next);
        }
        for (char32_t character = U'!'; character <= U'~'; ++character) {
            const Bitmap cell = font->glyph(character)->texture->toBitmap();
            const IntRect ink = cell.opaqueBounds();
            // Must be asked too, since an empty rectangle equals its own intersection and would
            // pass the check below.
            EXPECT_FALSE(ink.empty());
            // Ink has to stay one pixel clear of the cell's edge. If it touched column 0, the
            // intersection with the shrunken cell would lose that column and no longer equal the
            // ink.
            EXPECT_EQ(ink.intersection(cell.rect().inflated(-1, -1)), ink) << "cut off: " << char(character);
        }
    }
    // The loop above stays within ASCII; an accented letter is asked of this font alone.
    EXPECT_TRUE(fonts().find("VAG Round")->glyph(U'é'));
}

} // namespace
} // namespace vesko
