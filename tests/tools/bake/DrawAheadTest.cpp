#include "bake/DrawAhead.h"
#include "bake/BakeError.h"
#include "bake/BakeFiles.h"
#include "bake/Bakery.h"
#include "display/DisplayConverter.h"
#include "display/RenderingStore.h"
#include "display/Symbols.h"
#include "display/TextureConverter.h"
#include "platform/vg/Container.h"
#include "support/AppTest.h"
#include "support/TestSymbol.h"

#include <gmock/gmock.h>

namespace vesko::bake {
namespace {

/// The client's store over the build's drawings alone, which counts what it had to draw.
class Watched : public vg::Renderings {
public:
    std::optional<vg::Rendering> find(const std::string& key) override { return store.find(key); }
    void keep(const std::string& key, const vg::Rendering& rendering) override {
        ++drawn;
        store.keep(key, rendering);
    }

    RenderingStore store{EmbeddedRendering, Folder()};
    int drawn = 0;
};

class DrawAhead : public AppTest {
protected:
    DrawAhead() {
        const auto write = [this](const std::string& path, std::string_view text) {
            writeIfChanged(assets / path, text);
        };
        write("kit/kit.svg", R"svg(<svg><radialGradient id="glow"><stop stop-color="#FFC93C"/>
            <stop offset="1" stop-color="#EA2F73"/></radialGradient></svg>)svg");
        write("screen/Badge.svg", R"svg(<svg><circle cx="20.5" cy="20" r="17" fill="url(#glow)"/>
            <text name="label" x="0" y="40" width="40" height="20">Hi</text>
            <g name="star" x="30.4" y="3.7"><path d="M0 0 L8 3 L0 6 Z" fill="#8E6BD8"/></g></svg>)svg");
        write("screen/Room.svg", R"svg(<svg>
            <g name="eventLayer"><path d="M0 50H300V120H0Z"/></g>
            <g name="objectLayer">
              <g name="lamp" x="40.5" y="60.25"><rect width="12" height="40" rx="5" fill="#5CC46B"/></g>
              <g name="flag" frames="2" x="100" y="20"><rect width="30" height="20" fill="#7FD4F5" on="1"/>
                <rect width="30" height="20" fill="#15406D" on="2"/></g>
              <rect x="200" width="10" height="10"/>
            </g></svg>)svg");
        art = Archive::pack(Bakery(assets, BakeCache(folder.path() / "cache", {})).bakeFolder("screen"));
    }

    /// What the client draws of the art: the list's symbols, and the room as it builds it.
    static std::vector<Bitmap> drawAsTheClientDoes() {
        std::vector<Bitmap> drawn;
        const auto badge = makeSymbol("Badge");
        drawn.push_back(DisplayConverter::generateImage(*badge, 2)->texture()->toBitmap());
        drawn.push_back(DisplayConverter::generateTexture(*makeSymbol("Badge"), 1)->toBitmap());
        drawn.push_back(TextureConverter::convert2Texture(*makeSymbol("Badge"))->toBitmap());
        const auto room = makeSymbol<vg::Container>("Room");
        for (const auto& child : room->childByName<vg::Container>("objectLayer")->children()) {
            if (std::dynamic_pointer_cast<vg::Sprite>(child)) {
                const auto sprite = DisplayConverter::generateSprite(*child);
                drawn.push_back(std::dynamic_pointer_cast<Image>(sprite->children().front())->texture()->toBitmap());
            }
        }
        drawn.push_back(DisplayConverter::generateBitmapFromNativeSprite(*room->childByName("eventLayer")));
        return drawn;
    }

    const std::filesystem::path assets = folder.path() / "assets";
    std::string art;
};

TEST_F(DrawAhead, TheClientFindsDrawnWhatTheListAndTheRoomsAskForAsItWouldDrawIt) {
    services.provide(std::make_shared<Archive>(art));
    const std::vector<Bitmap> drawn = drawAsTheClientDoes();

    Archive::Files all = unpack(art);
    const Archive::Files drawings = drawAhead(art, "image Badge 2  # the landing page\n\n  texture Badge 1\n"
                                                   "# and the controls\ndrawing Badge 1\n");
    EXPECT_GE(drawings.size(), 5U);
    merge(all, drawings);
    const std::string whole = Archive::pack(all);
    services.provide(std::make_shared<Archive>(whole));
    const auto watched = std::make_shared<Watched>();
    vg::useRenderings(watched);
    EXPECT_EQ(drawAsTheClientDoes(), drawn);
    EXPECT_EQ(watched->drawn, 0);

    // At another scale the client draws for itself.
    DisplayConverter::generateImage(*makeSymbol("Badge"), 3);
    EXPECT_GT(watched->drawn, 0);
    vg::useRenderings(nullptr);
}

TEST_F(DrawAhead, ALineThatCannotBeDrawnFailsWithItsNumberAndTheReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"image Nobody 1", "line 1 of the list of drawings, \"image Nobody 1\": there is no such symbol"},
        {"# first\npaint Badge 1", "line 2 of the list of drawings, \"paint Badge 1\": the kind is none of"},
        {"image Badge", "a kind, a symbol and a scale are expected"},
        {"image Badge 0", "a kind, a symbol and a scale are expected"},
        {"image Badge 1 more", "a kind, a symbol and a scale are expected"},
        {"button Badge 1", "or the symbol is not a button"},
    };
    for (const auto& [list, message] : cases) {
        EXPECT_THAT([&] { drawAhead(art, list); }, testing::ThrowsMessage<BakeError>(testing::HasSubstr(message)))
            << list;
    }
}

} // namespace
} // namespace vesko::bake
