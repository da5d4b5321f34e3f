#pragma once

#include "rasteravatarmobile/DefaultItemSet.h"
#include "rasteravatarmobile/config/ItemDescription.h"
#include "rasteravatarmobile/util/RasterAvatarDataUtil.h"

/// What putting an item on does to an outfit.
namespace vesko::OutfitRules {

struct BasicGroup {
    std::string_view name;
    DefaultItemSet::Slot DefaultItemSet::*slot;
};

/// The groups that are never left bare, in the order in which they are refilled.
inline constexpr std::array<BasicGroup, 5> BASIC_GROUPS{{{"TOP", &DefaultItemSet::TOP},
                                                         {"BOTTOM", &DefaultItemSet::BOTTOM},
                                                         {"HAIR", &DefaultItemSet::HAIR},
                                                         {"SHOE", &DefaultItemSet::SHOE},
                                                         {"BOARD", &DefaultItemSet::BOARD}}};

inline constexpr std::array<std::string_view, 4> HAIR_TYPES{"HAIR", "HAR2", "HAR3", "HAR4"};

/// The item-map entry of the record's type; custom entries play no part in the rules. Null when there is none: such a
/// record clashes with nothing and covers nothing.
ItemDescriptionPtr entryOf(const std::shared_ptr<UserAsset>& record);

/// The outfit after `item` has been put on over `worn`, with bare basic groups filled from `defaults`. A toggle item
/// that is already worn is taken off instead, unless forced.
UserAssetList putOn(const std::shared_ptr<UserAsset>& item, UserAssetList worn, const DefaultItemSet& defaults,
                    bool force);

} // namespace vesko::OutfitRules
