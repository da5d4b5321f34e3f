/*
 * Ties each notification effect's key to an asset name and a class name through three constant
 * lists that share one order. The lookups find a key's position in the first list and read the
 * same position in another, so the lists must be changed together.
 */
#pragma once

#include "platform/core/Event.h"

#include <array>
#include <memory>
#include <optional>
#include <string_view>

namespace vesko {

// A declaration is enough here, because the struct is only named inside a shared_ptr return type.
struct UserAsset;

/// Notification effects: items that an avatar wears until their "ONCE" effect has run.
struct RasterAvatarEffectConfig {
    // Serves both as the asset's type and as the folder in its path.
    static constexpr std::string_view EFFECT_TYPE = "EFFT";
    /// On an avatar, when a "ONCE" effect has ended.
    static constexpr EventKey<> EFFECT_END_EVENT{"EFFECT_END_EVENT"};

    static constexpr std::string_view EFFECT_NEW_MEDAL = "EFFECT_NEW_MEDAL";
    static constexpr std::string_view EFFECT_LEVEL_UP = "EFFECT_LEVEL_UP";
    static constexpr std::string_view EFFECT_NEW_TITLE = "EFFECT_NEW_TITLE";
    static constexpr std::string_view EFFECT_PREMIUM = "EFFECT_PREMIUM";

    // Also the file name of the picture, without its extension.
    static constexpr std::string_view ASSETNAME_NEW_MEDAL = "user-notif-new-medal";
    static constexpr std::string_view ASSETNAME_LEVEL_UP = "user-notif-level-up";
    static constexpr std::string_view ASSETNAME_NEW_TITLE = "user-notif-new-title";
    static constexpr std::string_view ASSETNAME_BECOME_PREM = "user-notif-become-prem";

    using List = std::array<std::string_view, 4>;
    // A new effect needs an entry at the same position in all three lists and a larger List size.
    // The compiler rejects too many entries but not too few: a missing last one becomes an empty
    // name.
    static constexpr List EFFECT_LIST{EFFECT_NEW_MEDAL, EFFECT_LEVEL_UP, EFFECT_NEW_TITLE, EFFECT_PREMIUM};
    static constexpr List ASSETNAME_LIST{ASSETNAME_NEW_MEDAL, ASSETNAME_LEVEL_UP, ASSETNAME_NEW_TITLE,
                                         ASSETNAME_BECOME_PREM};
    // Plain text, so the compiler does not notice when a class is renamed.
    static constexpr List CLASS_LIST{"vesko::EfftNewMedal", "vesko::EfftLevelUp", "vesko::EfftNewTitle",
                                     "vesko::EfftPremium"};

    /// All three answer nothing for a key outside `EFFECT_LIST`.
    static std::optional<std::string_view> getAssetNameByKey(std::string_view key);
    // The view points at a constant and stays valid for the whole run.
    static std::optional<std::string_view> getClassByKey(std::string_view key);
    static std::shared_ptr<UserAsset> getUserAsset(std::string_view key);
};

} // namespace vesko
