/*
 * Answers lookups by effect key, using the key's position in one list to pick from another, and
 * builds a wearable record from the result.
 */
#include "rasteravatarmobile/config/RasterAvatarEffectConfig.h"

#include "client/entity/UserAsset.h"

#include <fmt/core.h>

#include <algorithm>

namespace vesko {
namespace {

std::optional<std::string_view> entryFor(std::string_view key, const RasterAvatarEffectConfig::List& list) {
    const auto& keys = RasterAvatarEffectConfig::EFFECT_LIST;
    const auto found = std::ranges::find(keys, key);
    if (found == keys.end())
        return std::nullopt;
    // The lists run in parallel: EFFECT_LEVEL_UP is at index 1, so entry 1 of the given list is
    // its answer.
    return list[found - keys.begin()];
}

} // namespace

std::optional<std::string_view> RasterAvatarEffectConfig::getAssetNameByKey(std::string_view key) {
    return entryFor(key, ASSETNAME_LIST);
}

std::optional<std::string_view> RasterAvatarEffectConfig::getClassByKey(std::string_view key) {
    return entryFor(key, CLASS_LIST);
}

// Makes a new record on each call, so callers may change theirs freely. EFFECT_LEVEL_UP gets the
// path "/uni/EFFT/user-notif-level-up.png".
std::shared_ptr<UserAsset> RasterAvatarEffectConfig::getUserAsset(std::string_view key) {
    const auto name = getAssetNameByKey(key);
    if (!name)
        return nullptr;

    auto record = std::make_shared<UserAsset>();
    record->asset->name = *name;
    record->asset->type = EFFECT_TYPE;
    record->asset->pathUrl = fmt::format("/uni/{}/{}.png", EFFECT_TYPE, *name);
    record->asset->gender = "uni";
    return record;
}

} // namespace vesko
