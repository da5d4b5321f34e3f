/*
 * Checks how owned wardrobe items are filed, merged, marked and sorted. A test lists its items as
 * short rows, which copyOf turns into UserAsset records and managerOf hands to a
 * MobileInventoryItemManager. The manager's getList gives the entries of one sub type under one
 * sort key, and idsOf cuts them down to ids so that an expected order fits on one line. The table
 * test needs no manager and asks the two config classes directly.
 */
#include "client/entity/UserAsset.h"
#include "module/inventory/MobileInventoryConfig.h"
#include "module/inventory/MobileInventoryItemManager.h"
#include "module/shop/MobileShopConfig.h"

#include <gmock/gmock.h>

namespace vesko {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Rows are filled by position, so a new field belongs at the end. A row that gives just id, name
// and type has no marker, no points and purchase type 0; without a type it counts as SHRT, which
// is filed under "top".
struct Copy {
    int id;
    const char* name;
    const char* type = "SHRT";
    int typeMarker = 0;
    int rarePoints = 0;
    int purchaseType = 0;
};

std::shared_ptr<UserAsset> copyOf(const Copy& copy) {
    auto owned = UserAsset::make();
    owned->id = copy.id;
    owned->purchaseType = copy.purchaseType;
    owned->asset->name = copy.name;
    owned->asset->type = copy.type;
    owned->asset->typeMarker = copy.typeMarker;
    owned->asset->rarePoints = copy.rarePoints;
    return owned;
}

MobileInventoryItemManager managerOf(std::initializer_list<Copy> copies) {
    std::vector<std::shared_ptr<UserAsset>> owned;
    for (const Copy& copy : copies)
        owned.push_back(copyOf(copy));
    return MobileInventoryItemManager(owned);
}

std::vector<int> idsOf(const MobileInventoryItemManager::Entries& entries) {
    std::vector<int> ids;
    for (const auto& entry : entries)
        ids.push_back(entry->id);
    return ids;
}

TEST(ItemTables, FileEachCodeWholeAndCaseSensitively) {
    struct Case {
        std::string_view type, subType, tab;
    };
    // The sub type and the shop tab can differ: ACCB is "body" in the inventory but sits under
    // "acc" in the shop, and PETS has a sub type but no tab. The last four rows are misses, where
    // a similar code, a lower-case code or an empty one gives two empty strings.
    for (const Case& row : {
             Case{"HAIR", "hair", "hair"},
             Case{"HAR4", "hair", "hair"},
             Case{"JCKT", "top", "top"},
             Case{"PANT", "bottom", "bottom"},
             Case{"ONEP", "outfits", "outfits"},
             Case{"FULL", "costumes", "costumes"},
             Case{"SHO2", "shoes", "shoes"},
             Case{"AIRB", "board", "board"},
             Case{"ACCB", "body", "acc"},
             Case{"ACCF", "face", "acc"},
             Case{"ACH1", "hair_a", "acc"},
             Case{"EARR", "earrings", "acc"},
             Case{"PETS", "pet", ""},
             Case{"HAR1", "", ""},
             Case{"FULT", "", ""},
             Case{"hair", "", ""},
             Case{"", "", ""},
         }) {
        EXPECT_EQ(MobileInventoryConfig::getSubType(row.type), row.subType) << row.type;
        EXPECT_EQ(MobileShopConfig::getType(row.type), row.tab) << row.type;
    }
}

TEST(ItemManager, MergesCopiesByNameUnderTheFirstAndLeavesOutWhatHasNoPlace) {
    // Ids 4, 9 and 2 share the name "tee" and become one entry with cnt 3. That entry keeps the
    // values of the first row, so the marker 6 and purchase type 1 of id 9 do not show.
    auto items = managerOf({
        {4, "tee", "SHRT", 0, 0, 0},
        {9, "tee", "SHRT", 6, 0, 1},
        {2, "tee", "SHRT", 0, 0, 1},
        {5, "puppy", "PETS"},
        {6, "old-hair", "HAR1"},
        {7, "lower", "hair"},
    });
    const auto tops = items.getList("top", "new");
    ASSERT_EQ(tops.size(), 1);
    EXPECT_EQ(tops[0]->cnt, 3);
    EXPECT_EQ(tops[0]->id, 4);
    EXPECT_EQ(tops[0]->purchaseType, 0);
    EXPECT_EQ(tops[0]->limited, 0);
    // The pet, the unknown code HAR1 and the lower-case "hair" must not turn up under another sub
    // type either.
    for (const std::string_view subType : MobileInventoryConfig::TYPES) {
        if (subType != "top") {
            EXPECT_THAT(items.getList(subType, "new"), IsEmpty()) << subType;
        }
    }
}

TEST(ItemManager, MarksOnlyTheWholeMarkersFiveAndSix) {
    auto items = managerOf({{1, "a", "SHRT", 5},
                            {2, "b", "SHRT", 6},
                            {3, "c", "SHRT", 1},
                            {4, "d", "SHRT", 2},
                            {5, "e", "SHRT", 4},
                            {6, "f", "SHRT", 7}});
    std::vector<std::pair<int, int>> flags;
    for (const auto& entry : items.getList("top", "new"))
        flags.emplace_back(entry->luxury, entry->limited);
    // The newest comes first, so the pairs belong to the markers 7, 4, 2, 1, 6 and 5 in that
    // order. As bits, 5 is 4+1 and 6 is 4+2; neither the single bits nor 7, which holds them all,
    // may set a flag.
    EXPECT_THAT(flags, ElementsAre(std::pair(0, 0), std::pair(0, 0), std::pair(0, 0), std::pair(0, 0), std::pair(0, 1),
                                   std::pair(1, 0)));
}

TEST(ItemManager, SortsEachKeyLargestFirstAndThenByTheNewestCopy) {
    auto items = managerOf({
        {10, "a", "SHRT", 5, 30, 0},
        {11, "b", "SHRT", 0, 50, 1},
        {12, "c", "SHRT", 6, 30, 0},
        {13, "d", "SHRT", 5, 10, 1},
        {14, "e", "SHRT", 0, 30, 0},
    });
    EXPECT_THAT(idsOf(items.getList("top", "new")), ElementsAre(14, 13, 12, 11, 10));
    // Equal values fall back to the higher id: 13 and 11 have purchase type 1, then 14, 12 and 10
    // have 0. An unknown key such as "anything" leaves just that fallback, the same order as
    // "new".
    EXPECT_THAT(idsOf(items.getList("top", "purchaseType")), ElementsAre(13, 11, 14, 12, 10));
    EXPECT_THAT(idsOf(items.getList("top", "limited")), ElementsAre(12, 14, 13, 11, 10));
    EXPECT_THAT(idsOf(items.getList("top", "luxury")), ElementsAre(13, 10, 14, 12, 11));
    EXPECT_THAT(idsOf(items.getList("top", "rarePoints")), ElementsAre(11, 14, 12, 10, 13));
    EXPECT_THAT(idsOf(items.getList("top", "anything")), ElementsAre(14, 13, 12, 11, 10));
    EXPECT_THAT(idsOf(items.getList("top", "rarePoints")), ElementsAre(11, 14, 12, 10, 13)) << "sorted again alike";
}

} // namespace
} // namespace vesko
