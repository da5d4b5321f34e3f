#pragma once

#include "platform/vg/Clip.h"
#include "rasteravatarmobile/config/ItemDescription.h"

namespace vesko {

struct Asset;
struct UserAsset;

/// Holds an item's cropped picture, and knows whose it is.
struct ItemPreviewClip final : vg::Clip {
    std::shared_ptr<UserAsset> userAsset;
    std::shared_ptr<Asset> asset;
};

struct RasterAvatarLoadingItemEvent {
    static constexpr EventKey<RasterAvatarLoadingItemEvent> AVATAR_ITEM_LOADED{"AVATAR_ITEM_LOADED"};

    std::shared_ptr<ItemPreviewClip> preview;
};

/// Makes a small picture of one item on its own. Listen for `AVATAR_ITEM_LOADED` first, then call `start`.
class IRasterLoadingItem : public vg::Clip {
public:
    std::shared_ptr<UserAsset> userAsset;
    std::shared_ptr<Asset> asset;
    /// The order in which an item's independent cells are laid over each other.
    std::vector<std::string> drawOrder;
    ItemDescriptionPtr itemObject;
    /// For the caller; the builder never reads it.
    bool loaded = false;

    /// Whether the shared batch loader holds the item's sheet.
    virtual bool isLoaded(const Asset& item) const = 0;
    /// Fetches the sheet and then composes. When it fails to load, no event comes.
    virtual void loadItem(const Asset& item) = 0;
    /// Composes at once, event and all, when the sheet is already there; else loads it first.
    virtual void start() = 0;
};

} // namespace vesko
