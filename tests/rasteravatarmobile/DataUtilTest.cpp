/*
 * Checks the helpers that copy a user, pick the picture for an eye decoration and look up worn
 * types, on plain records without a running service.
 */
#include "rasteravatarmobile/TinyWardrobe.h"
#include "rasteravatarmobile/util/RasterAvatarDataUtil.h"

#include <gtest/gtest.h>

namespace vesko {
namespace {

TEST(DataUtil, AWorkingCopyHasItsOwnLookAndRecordsButSharesTheItems) {
    const auto user = tiny::girl({tiny::item("tee", "SHRT"), nullptr, tiny::item("shoes", "SHOE")});
    const auto copy = RasterAvatarDataUtil::cloneUser(*user);

    ASSERT_EQ(copy->avatar->userAssetsList.size(), 3);
    EXPECT_EQ(copy->avatar->userAssetsList[1], nullptr);
    // Each worn record is a new object, while `asset` is the very same one. That is why the path
    // written through the copy shows up in the original below, and the swapped shoes and the
    // removed entry do not.
    for (const std::size_t worn : {0, 2}) {
        EXPECT_NE(copy->avatar->userAssetsList[worn], user->avatar->userAssetsList[worn]);
        EXPECT_EQ(copy->avatar->userAssetsList[worn]->asset, user->avatar->userAssetsList[worn]->asset);
    }
    EXPECT_EQ(copy->id, "mia");

    copy->avatar->userAssetsList[0]->asset->pathUrl = "/elsewhere.png";
    copy->avatar->userAssetsList[2] = tiny::item("boots", "SHOE");
    copy->avatar->userAssetsList.pop_back();
    copy->avatar->skinTone = 4;
    copy->id = "mia_clone";
    EXPECT_EQ(tiny::namesOf({user->avatar->userAssetsList[0], user->avatar->userAssetsList[2]}), "tee shoes");
    EXPECT_EQ(user->avatar->userAssetsList[0]->asset->pathUrl, "/elsewhere.png");
    EXPECT_EQ(user->avatar->skinTone, 0);
    EXPECT_EQ(user->id, "mia");
}

TEST(DataUtil, AnEyeDecorationTakesThePictureOfTheWearersGenderAndEyeType) {
    const auto user = tiny::girl();
    user->gender = "male";
    const auto decoration = tiny::item("glitter", "EYED");
    const auto eyes = tiny::item("lashes", "EYES");

    // The second round starts from a path that already has its suffix and must give "glitter-0"
    // again, not a suffix on a suffix. The folder follows the wearer's gender, here male.
    for (int round = 0; round < 2; ++round) {
        RasterDecoUtil::filterEyed(*user, decoration);
        EXPECT_EQ(decoration->asset->pathUrl, "/male/EYED/glitter-0.png");
    }
    user->avatar->eyeType = 3;
    EXPECT_EQ(RasterDecoUtil::filterEyed(*user, decoration), decoration);
    EXPECT_EQ(decoration->asset->pathUrl, "/male/EYED/glitter-3.png");
    // An EYES item keeps its path, even the female folder on a male wearer.
    RasterDecoUtil::filterEyed(*user, eyes);
    EXPECT_EQ(eyes->asset->pathUrl, "/female/EYES/lashes.png");
}

TEST(DataUtil, ItemTypesAreFoundWhateverTheirCase) {
    const UserAssetList worn{nullptr, tiny::item("bunny", "FULL")};
    EXPECT_TRUE(RasterAvatarDataUtil::checkIfItemTypeHas("full", worn));
    EXPECT_TRUE(RasterAvatarDataUtil::checkIfItemTypeHas("FULL", worn));
    EXPECT_FALSE(RasterAvatarDataUtil::checkIfItemTypeHas("FULP", worn));
    EXPECT_FALSE(RasterAvatarDataUtil::checkIfItemTypeHas("FULL", {}));
}

} // namespace
} // namespace vesko
