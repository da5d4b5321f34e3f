#pragma once

#include "client/entity/User.h"

#include <algorithm>
#include <array>
#include <span>

namespace vesko {

using UserAssetList = RecordList<UserAsset>;

/// A record's text; an absent one is the empty text.
inline std::string_view textOf(const OptionalText& text) {
    return text ? std::string_view(*text) : std::string_view();
}

inline bool isOneOf(std::string_view text, std::span<const std::string_view> choices) {
    return std::ranges::find(choices, text) != choices.end();
}

namespace RasterAvatarDataUtil {

/// Putting one of these on over a full-body costume takes the costume off.
inline constexpr std::array<std::string_view, 6> TOGGLE_ITEM_LIST{"ACCB", "ACCE", "ACCH", "ACCF", "ACH1", "EMOT"};

/// False for a null entry, and for a record that came without its asset.
inline bool isWearable(const std::shared_ptr<UserAsset>& record) {
    return record && record->asset;
}

/// The user's wearable records, in order.
UserAssetList wornItems(const User& user);

/// Types are compared without regard to case.
bool checkIfItemTypeHas(std::string_view type, const UserAssetList& userAssets);
bool checkIfItemTypeListHas(std::span<const std::string_view> types, const UserAssetList& userAssets);

/// A working copy: its `Avatar` and its `UserAsset`s are new, while the `Asset`s and the user's other records stay
/// shared with the source.
std::shared_ptr<User> cloneUser(const User& user);

} // namespace RasterAvatarDataUtil

namespace RasterDecoUtil {

/// An eye decoration has a picture for each eye type. This writes the path of the user's into the shared `Asset`.
const std::shared_ptr<UserAsset>& filterEyed(const User& user, const std::shared_ptr<UserAsset>& userAsset);

} // namespace RasterDecoUtil

} // namespace vesko
