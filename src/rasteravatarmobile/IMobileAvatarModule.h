#pragma once

#include "rasteravatarmobile/DefaultItemSet.h"
#include "rasteravatarmobile/IRasterLoadingAvatar.h"

namespace vesko {

class IRasterLoadingItem;
class RasterAvatarItem;
struct Asset;
struct Avatar;

/// The avatar service, which everyone reaches as `VeskoEngine::i().avatarEngine()`.
class IMobileAvatarModule : public Object {
public:
    using LoaderPtr = std::shared_ptr<IRasterLoadingAvatar>;
    using UserPtr = std::shared_ptr<User>;
    using UserAssetPtr = std::shared_ptr<UserAsset>;

    /// Sent once on `runtime()`, when avatars can be made.
    static constexpr EventKey<> RASTER_AVATAR_READY{"RASTER_AVATAR_READY"};

    // Loaders. Each is null for a null user, and waits for the caller's `start`. `x` and `y` move nothing.

    /// The avatar shows, and a refit changes, this very user record.
    virtual LoaderPtr addAvatar(const UserPtr& user, int x = 0, int y = 0, bool preview = false) = 0;
    /// For a copy of the user, marked as the player's own. The clone is registered for as long as somebody holds it.
    virtual LoaderPtr cloneAvatar(const UserPtr& user, int x = 0, int y = 0) = 0;
    virtual LoaderPtr previewAvatar(const UserPtr& user) = 0;
    /// The loader of the user's first registered clone, else a new one.
    virtual LoaderPtr loadAvatar(const UserPtr& user) = 0;
    /// A new loader for the avatar's user, already started.
    virtual LoaderPtr getLoadingAvatar(const IRasterAvatar& avatar) = 0;

    // The registry, which knows clones only.

    /// The user's first clone; null for none.
    virtual std::shared_ptr<IRasterAvatar> getAvatar(std::string_view userId) = 0;
    virtual bool isAvatarLoaded(std::string_view userId) = 0;
    /// False when the loader is not registered.
    virtual bool remove(const LoaderPtr& loader) = 0;
    virtual void clearAll() = 0;
    /// The service keeps nothing under a user's id, so there is nothing to let go of; clones stay registered.
    void clearAvatar(std::string_view /*userId*/) {}

    // Outfits.

    /// Puts the item on in the user's own `Avatar` record, and answers a copy of the user that shares that record.
    virtual UserPtr addItem(const UserAssetPtr& item, const UserPtr& user, bool force = false,
                            bool preview = false) = 0;
    /// Asks the current connection's server for the default set.
    virtual void getDefault() = 0;
    virtual const DefaultItemSet& defaultSet() const = 0;
    virtual void setDefault(const UserAssetPtr& record) = 0;
    virtual void setDefaultItem(const UserAssetPtr& record, bool overwrite = false) = 0;
    /// The first configured item group with that type; empty for none.
    virtual std::string getGroupByType(std::string_view type) const = 0;
    /// A new record of the avatar's look, as a server wants it saved.
    virtual std::shared_ptr<Avatar> createAvatar(const IRasterAvatar& avatar) const = 0;

    // Single items.

    /// An unstarted preview builder. Unless forced: null for decorations, for items with a preview picture of their
    /// own, and while `useRP` is set.
    virtual std::shared_ptr<IRasterLoadingItem> getItemPreview(const UserAssetPtr& item, bool force = false) = 0;
    /// Fetches the asset's sheet through the shared batch loader; asking again gives the same item.
    virtual std::shared_ptr<RasterAvatarItem> loadAvatarItem(const std::shared_ptr<Asset>& asset) = 0;
    /// Null when `loadAvatarItem` has not been asked for that asset id.
    virtual std::shared_ptr<RasterAvatarItem> getRasterAvatarItem(int assetId) const = 0;
    virtual bool isAvatarItemLoaded(const Asset& asset) const = 0;
    /// Whether the shared batch loader holds the asset's sheet, and that sheet or null.
    virtual bool itemLoaded(const Asset& asset) const = 0;
    virtual std::shared_ptr<const Bitmap> getItemPreviewBitmap(const Asset& asset) const = 0;
    virtual std::shared_ptr<const Bitmap> getItemPreviewBitmap(const RasterAvatarItem& item) const = 0;

    int avatarFontSize() const { return 12; }
    DecorationSet decorationSet() const { return {}; }
    bool hasDefaultSet(const IRasterAvatar& /*avatar*/) const { return false; }

    bool useRP = false;
};

} // namespace vesko
