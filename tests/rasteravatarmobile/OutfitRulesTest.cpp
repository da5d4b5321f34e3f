/*
 * Checks what happens to a worn outfit when one more item goes on: what comes off, where the new
 * item lands and which bare places the default set fills. Outfits are written as strings of names;
 * outfit() turns them into records through a fixed table of types, and tiny::namesOf() turns the
 * result back, so an expectation compares order as well as content. The last test looks at how the
 * default set itself accepts items.
 */
#include "rasteravatarmobile/OutfitRules.h"

#include "platform/core/Text.h"
#include "rasteravatarmobile/TinyWardrobe.h"
#include "support/AppTest.h"

namespace vesko {
namespace {

class OutfitRulesTest : public AppTest {
protected:
    OutfitRulesTest() { tiny::installConfiguration(); }

    // A name outside the table throws from at(), and the word null becomes a null record, so cases
    // can put gaps into an outfit.
    static UserAssetList outfit(std::string_view names) {
        const std::map<std::string, std::string> types{
            {"TOP", "SHRT"}, {"BOTTOM", "PANT"}, {"HAIR", "HAIR"},  {"SHOE", "SHOE"},  {"BOARD", "AIR2"},
            {"tee", "SHRT"}, {"jacket", "JCKT"}, {"jeans", "PANT"}, {"dress", "ONEP"}, {"bunny", "FULL"},
            {"cap", "ACCH"}, {"crown", "ACCH"},  {"hoops", "EARR"}, {"odd", "????"}};
        UserAssetList records;
        for (const std::string& name : split(names, " "))
            records.push_back(name == "null" ? nullptr : tiny::item(name, types.at(name)));
        return records;
    }
};

TEST_F(OutfitRulesTest, PutsItemsOnAndFillsWhatIsBare) {
    DefaultItemSet defaults;
    // tee and TOP share a type and the later one stays, which is why a bare top is filled with TOP
    // below.
    for (const auto& record : outfit("tee TOP BOTTOM HAIR SHOE BOARD cap odd null"))
        defaults.setDefault(record);

    // The third case, traced: dress comes off for tee, HAIR SHOE BOARD keep their order, tee is
    // appended, and BOTTOM fills what the dress had covered. Putting cap on again takes off both
    // copies of it, unless force is set.
    const struct {
        std::string_view worn, item;
        bool force;
        std::string_view expected;
    } cases[] = {
        {"tee jeans", "jacket", false, "jeans jacket HAIR SHOE BOARD"},
        {"tee HAIR jeans SHOE BOARD", "dress", false, "HAIR SHOE BOARD dress"},
        {"dress HAIR SHOE BOARD", "tee", false, "HAIR SHOE BOARD tee BOTTOM"},
        {"dress crown", "cap", false, "cap dress HAIR SHOE BOARD"},
        {"cap dress cap", "cap", false, "dress HAIR SHOE BOARD"},
        {"cap dress", "cap", true, "dress cap HAIR SHOE BOARD"},
        {"tee jeans HAIR cap", "bunny", false, "cap bunny"},
        {"bunny hoops", "cap", false, "cap TOP BOTTOM SHOE HAIR BOARD"},
        // Earrings of this type toggle, but are not on the list that takes a costume off.
        {"bunny", "hoops", false, "hoops bunny"},
        {"bunny", "tee", false, "tee BOTTOM HAIR SHOE BOARD"},
        {"null odd bunny", "odd", false, "bunny odd"},
    };
    for (const auto& [worn, item, force, expected] : cases) {
        const UserAssetList result = OutfitRules::putOn(outfit(item).front(), outfit(worn), defaults, force);
        EXPECT_EQ(tiny::namesOf(result), expected) << item << " over " << worn;
    }
}

TEST_F(OutfitRulesTest, WithoutADefaultSetNothingIsFilled) {
    EXPECT_EQ(tiny::namesOf(OutfitRules::putOn(outfit("cap").front(), outfit("bunny"), {}, false)), "cap");
}

TEST_F(OutfitRulesTest, ADefaultItemGoesByTypeAndKeepsItsSlotUnlessOverwritten) {
    const auto first = tiny::item("first", "AIR5");
    const auto second = tiny::item("second", "AIRB");
    const auto premium = tiny::item("premium", "AIR2");
    premium->asset->accessLevel = 1;

    DefaultItemSet set;
    set.setDefaultItem(first, false);
    set.setDefaultItem(second, false);
    // An access level of 1 keeps premium out even though overwriting is allowed.
    set.setDefaultItem(premium, true);
    EXPECT_EQ(set.BOARD, first);
    set.setDefaultItem(second, true);
    EXPECT_EQ(set.BOARD, second);
    set.setDefaultItem(tiny::item("jacket", "JCKT"), true);
    EXPECT_EQ(set.TOP, nullptr);
}

} // namespace
} // namespace vesko
