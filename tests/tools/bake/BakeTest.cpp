#include "bake/BakeError.h"
#include "bake/BakeFiles.h"
#include "bake/Bakery.h"
#include "bake/Parameters.h"
#include "display/FileCollector.h"
#include "display/Symbols.h"
#include "platform/bitmap/Png.h"
#include "platform/vg/Picture.h"
#include "support/AppTest.h"
#include "support/TestSymbol.h"

#include <gmock/gmock.h>

namespace vesko::bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Key;
using testing::ThrowsMessage;

constexpr const char* KIT = R"svg(
<svg>
  <style>.loud { fill: url(#paint) }</style>
  <linearGradient id="paint"><stop stop-color="#f00"/></linearGradient>
  <g id="plate" params="w=10; h={w/2}; tone=paint"><rect width="{w}" height="{h}" fill="url(#{tone})"/></g>
  <g id="key" kind="button"><use href="#plate" state="up"/><rect state="down" width="10" height="5"/></g>
  <g id="loop"><use href="#loop"/></g>
</svg>)svg";

class Bake : public AppTest {
protected:
    Bake() { write("kit/kit.svg", KIT); }

    void write(const std::string& path, std::string_view text) { writeIfChanged(assets / path, text); }

    Bakery bakery(const std::string& cache = "baked") const { return {assets, BakeCache(folder.path() / cache, {})}; }

    /// Bakes the folder "screen" and makes it the app's archive.
    void bakeAndEmbed() {
        archive = Archive::pack(bakery().bakeFolder("screen"));
        services.provide(std::make_shared<Archive>(archive));
    }

    static std::uint32_t colorAt(const vg::DisplayObject& object, int x, int y) {
        return vg::rasterize(object, {x, y, 1, 1}).pixel(0, 0);
    }

    const std::filesystem::path assets = folder.path() / "assets";
    std::string archive;
};

TEST(BakeParameters, StandForTextAndArithmetic) {
    Parameters parameters;
    parameters.set("i", "7");
    parameters.set("label", "Go!");
    EXPECT_EQ(parameters.substitute("{label} item{i}"), "Go! item7");
    EXPECT_EQ(parameters.substitute("{40 + i%4*130} {floor(i/4)} {-(i-1)/4} {10*cos(90)} {0.1+0.2}"),
              "430 1 -1.5 0 0.3");
    for (const char* broken : {"{i", "{j}", "{label+1}", "{(i}", "{i/0}", "{i i}", "{tan(i)}", "{}"}) {
        EXPECT_THROW(parameters.substitute(broken), BakeError) << broken;
    }
}

TEST_F(Bake, KitPiecesTemplatesRepeatsAndOtherSymbolsAreMergedIn) {
    write("elsewhere/Dot.svg", R"svg(<svg name="own" x="500" frames="3" atlas="Dots">
        <linearGradient id="own"><stop stop-color="#0f0"/></linearGradient>
        <rect width="4" height="4" fill="url(#own)"/></svg>)svg");
    write("screen/_shared.svg", R"(<svg><linearGradient id="own"><stop stop-color="#00f"/></linearGradient></svg>)");
    write("screen/deep/Panel.svg", R"svg(<svg>
        <linearGradient id="paint"><stop stop-color="#fff"/></linearGradient>
        <use repeat="n=1..3" name="row{n}" href="#plate" w="{n*20}" x="5" y="{n*100}"/>
        <use name="blue" href="#plate" tone="own"/>
        <use name="ok" href="#key"/>
        <use name="dot" symbol="Dot" x="9"/>
        <clipPath id="cut"><use href="#half"/></clipPath><defs><rect id="half" width="3" height="9"/></defs>
        <rect name="styled" class="loud" width="6" height="6" clip-path="url(#cut)"/></svg>)svg");
    bakeAndEmbed();
    const auto panel = makeSymbol<vg::Sprite>("Panel");

    ASSERT_EQ(panel->numChildren(), 7);
    EXPECT_EQ(panel->childByName("row3")->boundsIn(panel.get()), (Rect{5, 300, 60, 30}));
    EXPECT_EQ(colorAt(*panel->childByName("row1"), 1, 1), RED) << "a kit piece keeps the kit's gradient";
    EXPECT_EQ(colorAt(*panel->childByName("blue"), 1, 1), BLUE);
    EXPECT_EQ(colorAt(*panel->childByName("styled"), 1, 1), RED);
    EXPECT_EQ(panel->childByName("styled")->width(), 3);
    EXPECT_TRUE(panel->childByName<vg::Button>("ok")->downState());

    const auto dot = panel->childByName<vg::Clip>("dot");
    ASSERT_TRUE(dot);
    EXPECT_EQ(dot->x(), 9);
    EXPECT_EQ(colorAt(*dot, 1, 1), GREEN);
    EXPECT_FALSE(EmbeddedEmberWick.has("XDots"));
}

TEST_F(Bake, EachSourceGoesToItsRegistryInTheFormThatItAsksFor) {
    write("screen/registry", "Game\n");
    write("screen/Shop.svg", R"(<svg bake="layout"><g name="list">
        <use name="item0" layout="Slot" href="#plate" x="30"/></g></svg>)");
    write("screen/Sky.svg", R"(<svg bake="picture" registry="Wide" width="8" height="3"><use href="#plate"/></svg>)");
    write("screen/Room.svg", R"(<svg><use frames="2" atlas="A room.1" href="#plate"/></svg>)");
    write("screen/notes.txt", "not art");
    EXPECT_THAT(bakery().bakeFolder("screen"),
                ElementsAre(Key("EmbeddedEmberWick/PA_room_1_0"), Key("EmbeddedEmberWick/XA_room_1"),
                            Key("EmbeddedEmberWick/XA_room_1_0"), Key("Game.symbols/Room"), Key("Game.symbols/Shop"),
                            Key("Game.symbols/Slot"), Key("Game/Shop"), Key("Game/Shop___1___instance1"),
                            Key("Game/Shop___2___list"), Key("Game/Shop___3___item0"), Key("Game/Slot"),
                            Key("Wide/Sky")));
    bakeAndEmbed();
    EXPECT_EQ(AssetRegistry("Wide").bitmap("Sky"), Bitmap(8, 3, RED));
    EXPECT_THAT(std::string(*AssetRegistry("Game").find("Slot")),
                testing::StartsWith(R"(<object type="sprite" bg="Shop___3___item0.png")"));
    EXPECT_EQ(makeSymbol("Slot", AssetRegistry("Game"))->position(), (Point{30, 0}));
    // The screen lays out the copies of a row itself, so the layout around it leaves it out, on either road.
    EXPECT_THAT(std::string(*AssetRegistry("Game").find("Shop")), testing::Not(HasSubstr("item0")));
    EXPECT_EQ(makeSymbol<vg::Sprite>("Shop", AssetRegistry("Game"))->childByName<vg::Sprite>("list")->numChildren(), 0);

    write("content/news/1.svg", R"(<svg><use href="#plate" x="50"/></svg>)");
    write("content/news/list.xml", "<news/>");
    const Archive::Files content = bakery().bakeContent("content");
    EXPECT_THAT(content, ElementsAre(Key("news/1.png"), testing::Pair("news/list.xml", "<news/>")));
    EXPECT_EQ(decodePng(content.at("news/1.png")), Bitmap(10, 5, RED));
}

TEST_F(Bake, OnlyWhatHasChangedIsDrawnAgainAndAlwaysToTheSameBytes) {
    write("screen/Plate.svg", R"(<svg bake="layout"><use href="#plate" w="14"/></svg>)");
    write("screen/Plain.svg", R"(<svg bake="layout"><text y="20">Words</text></svg>)");
    const Archive::Files first = bakery().bakeFolder("screen");
    EXPECT_EQ(bakery("another cache").bakeFolder("screen"), first);

    auto& written = FileCollector::i().list;
    written.clear();
    EXPECT_EQ(bakery().bakeFolder("screen"), first);
    EXPECT_TRUE(written.empty());

    std::string kit = KIT;
    write("kit/kit.svg", kit.replace(kit.find("w/2"), 3, "w/7"));
    EXPECT_NE(bakery().bakeFolder("screen"), first);
    ASSERT_EQ(written.size(), 2);
    EXPECT_EQ(written.back().filename, "Plate.xml");
}

TEST_F(Bake, ABrokenSourceFailsWithItsFileAndTheReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"<svg>\n\n<g></svg>", "line 3"},
        {R"(<svg><use href="#nothing"/></svg>)", "nothing has the id \"nothing\""},
        {R"svg(<svg><rect fill="url(#pant)"/></svg>)svg", "nothing has the id \"pant\""},
        {R"(<svg><use symbol="Nobody"/></svg>)", "no symbol \"Nobody\""},
        {R"(<svg><use href="#loop"/></svg>)", "uses itself"},
        {R"(<svg><g repeat="3"/></svg>)", "is not a range"},
        {R"(<svg><g kind="knob"/></svg>)", "\"knob\" is not a kind"},
        {R"(<svg><path d="M0 0 Q5 5 9 Z"/></svg>)", "breaks off at \"Z\""},
        {R"(<svg><path d="L5 5"/></svg>)", "breaks off at \"L5 5\""},
        {R"(<svg><path d="M.5.5 1e1-2 a1 1 0 011 1 z 7"/></svg>)", "breaks off at \"7\""},
        {R"(<svg><rect fill="#12345"/></svg>)", "\"#12345\" is not a colour"},
        {R"(<svg bake="cake"/>)", "cake"},
        {R"(<svg bake="picture"/>)", "empty"},
        {R"(<svg bake="layout"><g name="a.b"/></svg>)", "full stop"},
        {R"(<svg atlas="Still"/>)", "needs a clip"},
        {R"(<svg frames="1" atlas="Wide"><use href="#plate" w="2100" h="1"/></svg>)", "too large"},
    };
    for (const auto& [svg, reason] : cases) {
        write("screen/Broken.svg", svg);
        EXPECT_THAT([this] { bakery().bakeFolder("screen"); },
                    ThrowsMessage<BakeError>(AllOf(HasSubstr("screen/Broken.svg"), HasSubstr(reason))));
    }
    write("screen/Broken.svg", "<svg/>");
    write("screen/twin/Broken.svg", "<svg x='1'/>");
    EXPECT_THAT([this] { bakery().bakeFolder("screen"); }, ThrowsMessage<BakeError>(HasSubstr("two sources")));
}

} // namespace
} // namespace vesko::bake
