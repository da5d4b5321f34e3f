/*
 * Builds configuration tables from small XML snippets and asks the item factory what it reads from
 * them. Tests edit their own copy of the configuration files and install it before the first
 * question, as the factory and the tables are shared instances. Motions carry their source in
 * `target`, so `described` can show by name and order which table each one came from.
 */
#include "rasteravatarmobile/TinyWardrobe.h"
#include "rasteravatarmobile/config/RasterAvatarConfiguration.h"
#include "rasteravatarmobile/factory/RasterAvatarItemFactory.h"
#include "support/AppTest.h"

#include <gmock/gmock.h>

namespace vesko {
namespace {

using testing::ElementsAre;
using tiny::entry;

class ItemFactoryTest : public AppTest {
protected:
    /// `target` marks where a motion came from.
    static std::string motion(std::string_view name, std::string_view target, std::string_view sets = "<set/>") {
        return fmt::format("<motion name='{}' target='{}'><frame>{}</frame></motion>", name, target, sets);
    }

    static std::string customSets(std::string_view motionName, std::string_view index) {
        return fmt::format("<s><set id='1'><motions>{}</motions></set><index>{}</index></s>", motion(motionName, ""),
                           index);
    }

    static std::vector<std::string> described(const MotionList& motions) {
        std::vector<std::string> names;
        for (const auto& each : motions)
            names.push_back(each->name + each->target);
        return names;
    }

    tiny::Files configuration = tiny::configurationFiles();
    RasterAvatarItemFactory& factory = RasterAvatarItemFactory::getInstance();
};

TEST_F(ItemFactoryTest, TheFirstEntryOfATypeAndTheLastOfANameHold) {
    configuration["itemmapMale"] =
        "<i>" + entry("HAIR", "FIRST", 1, "<toggle>TRUE</toggle>") + entry("HAIR", "SECOND", 2) + "</i>";
    configuration["itemmapCustom"] = "<i>" + entry("HAIR", "OLD", 3, "", "wig") + "</i>";
    configuration["itemmapCustom2"] =
        "<i>" + entry("HAIR", "NEW", 0, "<xPos> -4.9 </xPos><effect><hyperMode>true</hyperMode></effect>", "wig") +
        "</i>";
    tiny::installConfiguration(configuration);

    EXPECT_THAT(RasterAvatarConfiguration::i().getDefaultOrder(),
                ElementsAre("BACK", "FACE", "HAIR", "TOP", "SHOE", "OUTFIT", "HAT"));
    EXPECT_EQ(factory.getData("male", "HAIR"), factory.getData("m", "HAIR"));
    EXPECT_EQ(factory.getData("m", "HAIR")->group, "FIRST");
    // The entry says "TRUE" in capitals, which does not switch it on.
    EXPECT_FALSE(factory.getData("m", "HAIR")->toggle);
    // An entry with nothing to erase still gives a list of one empty name, not an empty list.
    EXPECT_THAT(factory.getData("m", "HAIR")->erase, ElementsAre(""));
    // A type without an entry gives null, but an unknown gender still gives a record, with an
    // empty group.
    EXPECT_EQ(factory.getData("m", "SHRT"), nullptr);
    EXPECT_EQ(factory.getData("x", "HAIR")->group, "");

    const auto wig = factory.getItem("HAIR", "/wig.png", "wig", "male");
    EXPECT_EQ(wig->itemObject().group, "NEW");
    // The blanks are dropped and -4.9 is cut toward zero; rounding down would give -5.
    EXPECT_EQ(wig->x(), -4);
    EXPECT_EQ(wig->itemObject().effect->hyperMode, "true");
    EXPECT_EQ(wig->itemObject().effect->speed, 0);
}

TEST_F(ItemFactoryTest, ACustomEntryWithoutEraseStopsTheBuildByName) {
    ConfigurationDocuments documents;
    documents.add({"itemmapCustom", ""}, "<i><item name='wig'><type>HAIR</type></item></i>");
    EXPECT_EQ(ConfigurationTables::build(documents).error(), "name:wig");
}

TEST_F(ItemFactoryTest, CustomEffectsReplaceOnlyTheTypeMotionsThatTheyMove) {
    const std::string own = motion("WAVE", "/type") + motion("IDLE", "/type") + motion("CRY", "/type") +
                            motion("LOOP", "/type", "") + "<motion name='BARE'/>";
    configuration["itemmapMale"] = "<i>" + entry("HAIR", "HAIR", 0, "<motions>" + own + "</motions>") + "</i>";
    configuration["itemCustomEffect2"] = "<i><item name='wig'>" + motion("LOOP", "/wig") + motion("WAVE", "/wig") +
                                         motion("CRY", "/wig", "") + "</item></i>";
    tiny::installConfiguration(configuration);

    // A type motion gives way only when it and the custom motion of the same name both hold a set.
    // WAVE does; CRY stays because the custom one is empty, LOOP because the type's own is. Custom
    // motions come first, then what is left of the type's in its old order.
    EXPECT_THAT(described(factory.getEffect("wig", "HAIR", "m")),
                ElementsAre("LOOP/wig", "WAVE/wig", "CRY/wig", "IDLE/type", "CRY/type", "LOOP/type", "BARE"));
}

TEST_F(ItemFactoryTest, TheFirstWornItemWithACustomSetDecidesTheMotions) {
    configuration["motionCustomFemale"] = customSets("BY_NAME", "<set name='robot'>1</set><set name='lost'>9</set>");
    configuration["motionCustomTypeFemale"] = customSets("BY_TYPE", "<set name='FULT'>1</set>");
    tiny::installConfiguration(configuration);

    const auto firstMotion = [&](RecordList<UserAsset> worn) {
        return factory.getMotions(*tiny::girl(std::move(worn))).at(0)->name;
    };
    EXPECT_EQ(firstMotion({nullptr, tiny::item("tee", "SHRT")}), "WAVE");
    EXPECT_EQ(firstMotion({tiny::item("robot", "FULT")}), "BY_NAME");
    // A name is looked up before a type, item by item. "lost" points to set 9, which does not
    // exist, so its type FULT decides before the later "robot" gets its turn.
    EXPECT_EQ(firstMotion({tiny::item("lost", "FULT"), tiny::item("robot", "SHRT")}), "BY_TYPE");
    EXPECT_THAT(described(factory.getEffect("robot", "SHOE", "u")), ElementsAre("BY_NAME"));
    // The sets are in the female files alone, so "u" finds the motion and "m" does not.
    EXPECT_THAT(described(factory.getEffect("robot", "SHOE", "m")), ElementsAre());
}

} // namespace
} // namespace vesko
