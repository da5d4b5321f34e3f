/*
 * Answers questions about the items a user wears and prepares user records for change. Entries
 * that are null or lack an asset are passed over throughout, so callers may hand in lists as they
 * came.
 */
#include "rasteravatarmobile/util/RasterAvatarDataUtil.h"

#include "common/util/ObjectUtil.h"
#include "platform/core/Text.h"
#include "rasteravatarmobile/RasterAvatarConst.h"
#include "rasteravatarmobile/util/RasterAvatarUtil.h"

#include <fmt/core.h>

namespace vesko {

UserAssetList RasterAvatarDataUtil::wornItems(const User& user) {
    UserAssetList worn;
    if (user.avatar)
        std::ranges::copy_if(user.avatar->userAssetsList, std::back_inserter(worn), isWearable);
    return worn;
}

bool RasterAvatarDataUtil::checkIfItemTypeHas(std::string_view type, const UserAssetList& userAssets) {
    // The wanted type is put in upper case once, in the capture, and each record's type as it is
    // compared.
    return std::ranges::any_of(userAssets, [wanted = toUpper(type)](const auto& record) {
        return isWearable(record) && toUpper(textOf(record->asset->type)) == wanted;
    });
}

bool RasterAvatarDataUtil::checkIfItemTypeListHas(std::span<const std::string_view> types,
                                                  const UserAssetList& userAssets) {
    return std::ranges::any_of(types, [&](std::string_view type) { return checkIfItemTypeHas(type, userAssets); });
}

std::shared_ptr<User> RasterAvatarDataUtil::cloneUser(const User& user) {
    auto copy = std::make_shared<User>(user);
    // Copying the user copies only pointers, so the avatar and then each of its records are cloned
    // in turn. A user without an avatar gets a new, empty one.
    copy->avatar = user.avatar ? ObjectUtil::clone(user.avatar) : std::make_shared<Avatar>();
    for (auto& record : copy->avatar->userAssetsList)
        record = ObjectUtil::clone(record);
    return copy;
}

const std::shared_ptr<UserAsset>& RasterDecoUtil::filterEyed(const User& user,
                                                             const std::shared_ptr<UserAsset>& userAsset) {
    // Unlike the type checks above, this comparison minds the case.
    if (RasterAvatarDataUtil::isWearable(userAsset) && userAsset->asset->type == RasterAvatarConst::EYED) {
        Asset& asset = *userAsset->asset;
        const int eyeType = RasterAvatarUtil::getEyetype(user);
        // Built from the name and not from the earlier path, so repeated calls do not pile up:
        // gender "female", name "star" and eye type 3 give "/female/EYED/star-3.png".
        asset.pathUrl = fmt::format("/{}/EYED/{}-{}.png", textOf(user.gender), textOf(asset.name), eyeType);
    }
    return userAsset;
}

} // namespace vesko
