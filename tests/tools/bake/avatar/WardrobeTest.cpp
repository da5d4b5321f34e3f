#include "bake/BakeFiles.h"
#include "bake/avatar/Sheets.h"
#include "bake/avatar/Source.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace vesko::bake::avatar {
namespace {

namespace fs = std::filesystem;

const fs::path SOURCES = fs::path(VESKO_SOURCE_DIR) / "assets/avatar";

TEST(WardrobeTest, TheStandInDescribesEachItemAsItIsDrawn) {
    const Wardrobe wardrobe(SOURCES);
    const pugi::xml_document world = loadXml(fs::path(VESKO_SOURCE_DIR) / "tools/devserver/world.xml");
    const pugi::xml_node rows = world.child("world").child("items");

    for (const Item& item : wardrobe.items()) {
        if (item.type->code == "EFFT")
            continue;
        const pugi::xml_node row = rows.find_child_by_attribute("nm", item.name.c_str());
        EXPECT_EQ(row.attribute("tp").value(), item.type->code) << item.name;
        EXPECT_EQ(row.attribute("gn").value(), item.gender.substr(0, 1)) << item.name;
        EXPECT_TRUE(fs::exists(fs::path(VESKO_CONTENT_DIR) / "rp" / (item.path() + ".png"))) << item.name;
    }
}

TEST(WardrobeTest, PosesThatLookAlikeShareACell) {
    const Wardrobe wardrobe(SOURCES);
    const Figure figure(wardrobe, "female", wardrobe.tones().front(), 0);

    // Upright, tilted either way, and the bunches behind the head.
    const SheetLayout hair = Sheets(wardrobe.rig(), {figure.fit(wardrobe.item("girl-hair-01"))}, "female").layout();
    EXPECT_EQ(hair.columns, 4);
    EXPECT_EQ(hair.cellOfFrame[wardrobe.rig().frameOf("crouch")], 0);
    ASSERT_EQ(hair.extras.size(), 1u);
    EXPECT_EQ(hair.extras[0].layer, "HAIR_BACK");

    for (const char* part : {"FEXP", "EYFT"}) {
        const Sheets sheets(wardrobe.rig(), {figure.basePart(part)}, "female");
        const IntRect cell = sheets.layout().cell;
        EXPECT_TRUE(sheets.picture(0).opaqueBounds({0, 0, cell.width, cell.height}).empty()) << part;
    }
}

TEST(WardrobeTest, AnArmShowsThroughTheClothesThatItCrossesButNotThroughACape) {
    const Wardrobe wardrobe(SOURCES);
    const Figure figure(wardrobe, "male", wardrobe.tones().front(), 0);
    const auto alphaAt = [&](const char* item, const std::string& layer, const char* pose, int x, int y) {
        const Garment garment = figure.fit(wardrobe.item(item));
        const Cutout cutout = Cutout::of([&](cairo_t* cr) { garment.paint(cr, layer, wardrobe.rig().pose(pose)); });
        return cutout.pixels.alphaAt(x - cutout.area.x, y - cutout.area.y);
    };

    EXPECT_EQ(alphaAt("boy-top-01", "TOP", "stand", 4, -57), 255);
    EXPECT_EQ(alphaAt("boy-top-01", "TOP", "love-1", 4, -57), 0);
    EXPECT_EQ(alphaAt("boy-costume-01", "BACK", "stand", 19, -39), 255);
}

TEST(WardrobeTest, AFaultyDrawingIsRefusedWithTheReason) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<g bone="tail"><circle r="5"/></g>)", "no bone \"tail\""},
        {R"(<g bone="torso"><use href="#poncho"/></g>)", "no shape \"poncho\""},
        {R"(<g bone="torso"><circle cy="-40" r="90"/></g>)", "reaches out of the space"},
        {R"(<g bone="torso" when="never"><circle r="5"/></g>)", "empty in every pose"},
        {R"(<g bone="torso"><circle r="5"></g>)", "tee-star.svg"},
    };
    const TempFolder folder;
    fs::copy(SOURCES, folder.path(), fs::copy_options::recursive);
    const Wardrobe wardrobe(folder.path());
    const Figure figure(wardrobe, "male", wardrobe.tones().front(), 0);

    for (const auto& [parts, reason] : cases) {
        writeIfChanged(folder.path() / "items/tee-star.svg", fmt::format("<svg>{}</svg>", parts));
        const auto bakeIt = [&] { return Sheets(wardrobe.rig(), {figure.fit(wardrobe.item("boy-top-01"))}, "male"); };
        EXPECT_THAT(bakeIt, testing::ThrowsMessage<BakeError>(testing::HasSubstr(reason)));
    }
}

} // namespace
} // namespace vesko::bake::avatar
