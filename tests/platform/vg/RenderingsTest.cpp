#include "platform/vg/Renderings.h"
#include "platform/core/Services.h"
#include "support/TestSymbol.h"

#include <gmock/gmock.h>

#include <map>

namespace vesko::vg {
namespace {

/// Keeps in memory, and counts what it is given: each is a drawing that was made.
class CountingStore : public Renderings {
public:
    std::optional<Rendering> find(const std::string& key) override {
        const auto found = kept.find(key);
        return found == kept.end() ? std::nullopt : std::optional(found->second);
    }
    void keep(const std::string& key, const Rendering& rendering) override {
        ++drawn;
        kept.emplace(key, rendering);
    }

    std::map<std::string, Rendering> kept;
    std::size_t drawn = 0;
};

constexpr std::string_view ART = R"svg(
    <svg>
      <defs><linearGradient id="sky"><stop offset="0" stop-color="#7FD4F5"/><stop offset="1" stop-color="#15406D"/>
      </linearGradient></defs>
      <g name="badge" x="3.25" y="4"><circle cx="20" cy="20" r="18" fill="url(#sky)" stroke="#15406D" stroke-width="3"/>
        <path d="M5 30 L40 8" stroke="#FFC93C" stroke-width="5" opacity="0.6"/></g>
      <rect x="50" y="10" width="30" height="20" rx="6" fill="#EA2F73" fill-opacity="0.5"/>
    </svg>)svg";

/// The symbol drawn at scale 1 on whole pixels, where each shape's picture is laid down as it is, and at a scale and
/// place that draw each shape afresh.
std::vector<Bitmap> drawings(std::string_view svg) {
    const auto symbol = symbolFrom(svg);
    std::vector<Bitmap> drawn;
    for (const Matrix& matrix : {Matrix(), Matrix::scaling(2.5, 2.5).then(Matrix::translation(0.3, 7))}) {
        Bitmap target(240, 120);
        symbol->draw(target, matrix);
        drawn.push_back(std::move(target));
    }
    return drawn;
}

TEST(Renderings, APackedRenderingComesBackAsItWasAndDamagedBytesAreRefused) {
    Bitmap pixels =
        Bitmap::fromStraight(3, 2, {0xFFEA2F73, 0x80FFC93C, 0x00000000, 0x0115406D, 0xFF7FD4F5, 0x40FFFFFF});
    const std::string packed = packRendering({pixels, -12, 7});
    const std::optional<Rendering> back = unpackRendering(packed);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->pixels, pixels);
    EXPECT_THAT((std::vector{back->x, back->y}), testing::ElementsAre(-12, 7));

    const std::optional<Rendering> blank = unpackRendering(packRendering({}));
    ASSERT_TRUE(blank);
    EXPECT_TRUE(blank->pixels.isEmpty());

    const auto changed = [&](std::size_t at, char byte) {
        std::string bytes = packed;
        bytes[at] = byte;
        return bytes;
    };
    const std::string wide = changed(5, '\x40'); // 16,387 pixels across
    const struct {
        std::string_view what;
        std::string bytes;
    } damaged[] = {
        {"nothing", ""},
        {"cut short in the header", packed.substr(0, 10)},
        {"cut short in the pixels", packed.substr(0, packed.size() - 1)},
        {"with more after the pixels", packed + '\0'},
        {"of another kind", changed(0, 'X')},
        {"a pixel changed", changed(packed.size() - 6, static_cast<char>(packed[packed.size() - 6] ^ 0x10))},
        {"wider than a bitmap can be", wide},
        {"of no width", changed(4, '\0')},
    };
    for (const auto& [what, bytes] : damaged) {
        EXPECT_FALSE(unpackRendering(bytes)) << what;
    }
}

TEST(Renderings, EachDocumentIsDrawnOnceAndWhatWasKeptIsWhatWouldBeDrawn) {
    const Services services;
    const std::vector<Bitmap> drawn = drawings(ART);
    const auto store = std::make_shared<CountingStore>();
    useRenderings(store);

    // A new instance is what a new run makes of the same art: the second finds all that the first drew.
    EXPECT_EQ(drawings(ART), drawn);
    const std::size_t kept = store->kept.size();
    EXPECT_GE(kept, 4U);
    EXPECT_EQ(store->drawn, kept);
    // Keys name files.
    for (const auto& [key, rendering] : store->kept) {
        EXPECT_THAT(key, testing::MatchesRegex("[0-9a-f]{32}"));
    }
    EXPECT_EQ(drawings(ART), drawn);
    EXPECT_EQ(store->drawn, kept);

    // What differs in anything that it was drawn from is not taken for it.
    std::string other(ART);
    other.replace(other.find("#EA2F73"), 7, "#5CC46B");
    const std::vector<Bitmap> otherDrawn = drawings(other);
    EXPECT_NE(otherDrawn, drawn);
    EXPECT_GT(store->drawn, kept);
    useRenderings(nullptr);
    EXPECT_EQ(drawings(other), otherDrawn);
}

} // namespace
} // namespace vesko::vg
