/*
 * Implements the avatar service for the engine, handing out loaders for users' avatars and
 * answering questions about the items they wear. Lookup, removal, clearing and starting of loaders
 * go straight to the clone registry, which holds that state for the whole module. The default
 * outfit and the item objects are kept beside it in members of their own, so emptying the registry
 * leaves them as they are. The remaining work is only declared here.
 */
#pragma once

#include "rasteravatarmobile/CloneRegistry.h"
#include "rasteravatarmobile/IMobileAvatarModule.h"

#include <map>

namespace vesko {

// A forward declaration is enough for the `unique_ptr` member, as long as the code that destroys
// it sees the full class.
class RasterAvatarClient;

/// Making the service starts the configuration's load; `RASTER_AVATAR_READY` follows. Preloading makes it once:
///
///     VeskoEngine::i().setAvatarEngine(std::make_shared<MobileAvatarModule>());
class MobileAvatarModule final : public IMobileAvatarModule {
public:
    MobileAvatarModule();
    // Must not be defaulted in this header: destroying `_avatarClient` needs the complete type,
    // which is only forward-declared here.
    ~MobileAvatarModule() override;

    LoaderPtr addAvatar(const UserPtr& user, int x = 0, int y = 0, bool preview = false) override;
    LoaderPtr cloneAvatar(const UserPtr& user, int x = 0, int y = 0) override;
    LoaderPtr previewAvatar(const UserPtr& user) override;
    LoaderPtr loadAvatar(const UserPtr& user) override;
    LoaderPtr getLoadingAvatar(const IRasterAvatar& avatar) override;
    /// A loader that has no user yet.
    LoaderPtr fittingRoom() const;

    std::shared_ptr<IRasterAvatar> getAvatar(std::string_view userId) override { return _clones.avatarOf(userId); }
    bool isAvatarLoaded(std::string_view userId) override { return _clones.isLoaded(userId); }
    bool remove(const LoaderPtr& loader) override { return _clones.remove(loader); }
    // Clears the registry only; `_defaultSet` and `_itemsByAssetId` keep their contents.
    void clearAll() override { _clones.clear(); }
    void startLoading() { _clones.startAll(); }

    UserPtr addItem(const UserAssetPtr& item, const UserPtr& user, bool force = false, bool preview = false) override;
    void getDefault() override;
    const DefaultItemSet& defaultSet() const override { return _defaultSet; }
    void setDefault(const UserAssetPtr& record) override { _defaultSet.setDefault(record); }
    void setDefaultItem(const UserAssetPtr& record, bool overwrite = false) override;
    std::string getGroupByType(std::string_view type) const override;
    std::shared_ptr<Avatar> createAvatar(const IRasterAvatar& avatar) const override;

    std::shared_ptr<IRasterLoadingItem> getItemPreview(const UserAssetPtr& item, bool force = false) override;
    std::shared_ptr<RasterAvatarItem> loadAvatarItem(const std::shared_ptr<Asset>& asset) override;
    std::shared_ptr<RasterAvatarItem> getRasterAvatarItem(int assetId) const override;
    bool isAvatarItemLoaded(const Asset& asset) const override;
    // Has no flag of its own: an item counts as loaded exactly when its preview bitmap can be had.
    bool itemLoaded(const Asset& asset) const override { return getItemPreviewBitmap(asset) != nullptr; }
    std::shared_ptr<const Bitmap> getItemPreviewBitmap(const Asset& asset) const override;
    std::shared_ptr<const Bitmap> getItemPreviewBitmap(const RasterAvatarItem& item) const override;

private:
    void fetchPreviewBackdrops();
    void onConfigurationComplete();
    void onDefaultSet(const std::vector<UserAssetPtr>& records);

    CloneRegistry _clones;
    DefaultItemSet _defaultSet;
    std::unique_ptr<RasterAvatarClient> _avatarClient;
    // Holds at most one item object for an asset id.
    std::map<int, std::shared_ptr<RasterAvatarItem>> _itemsByAssetId;
};

} // namespace vesko
