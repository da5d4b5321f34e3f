/*
 * Makes avatar loaders, changes what users wear and provides item previews and sheets.
 * Construction starts the configuration loading; when that completes, the palettes are installed
 * and `RASTER_AVATAR_READY` goes out on the runtime. Loaders are built through `addAvatar`, and
 * clones are also entered in `_clones`, where `loadAvatar` looks before it makes a new one. The
 * default set, filled from the server's answer to `getDefault`, is what `addItem` passes to the
 * outfit rules. Sheets asked for singly are kept in `_itemsByAssetId`.
 */
#include "rasteravatarmobile/MobileAvatarModule.h"

#include "client/avatar/RasterAvatarClient.h"
#include "platform/window/Runtime.h"
#include "rasteravatarmobile/OutfitRules.h"
#include "rasteravatarmobile/avatar/AvatarArt.h"
#include "rasteravatarmobile/avatar/RasterLoadingAvatar.h"
#include "rasteravatarmobile/config/RasterAvatarConfiguration.h"
#include "rasteravatarmobile/factory/RasterAvatarItemFactory.h"
#include "rasteravatarmobile/items/RasterAvatarLoadingItem.h"
#include "rasteravatarmobile/util/ContentServer.h"
#include "rasteravatarmobile/util/RasterAvatarUtil.h"
#include "shell/VeskoEngine.h"

namespace vesko {

MobileAvatarModule::MobileAvatarModule() {
    fetchPreviewBackdrops();
    AvatarArt::registerClickArea();

    RasterAvatarConfiguration& configuration = RasterAvatarConfiguration::i();
    // The listener is added before `cache` is called, so a completion sent from inside that call
    // would be heard too.
    configuration.addEventListener(RasterAvatarConfiguration::COMPLETE, this,
                                   &MobileAvatarModule::onConfigurationComplete);
    configuration.cache();
}

MobileAvatarModule::~MobileAvatarModule() = default;

void MobileAvatarModule::fetchPreviewBackdrops() {
    using Factory = RasterAvatarItemFactory;

    // `slot` points to a member of the factory, so one handler serves both pictures. Each slot is
    // filled when its own download is done, in whichever order they finish.
    const auto fetch = [this](std::string_view path, Sheet Factory::*slot) {
        ContentServer::fetch(ContentServer::addressOf(path), LoadKind::Picture)
            ->whenDone(this, [slot](const LoadItem& item) { Factory::getInstance().*slot = item.picture(); });
    };
    fetch(Factory::HEAD_MANI_PATH, &Factory::HEAD_MANI);
    fetch(Factory::EYE_PREVIEW_PATH, &Factory::EYE_PREVIEW);
}

void MobileAvatarModule::onConfigurationComplete() {
    // Listening stops at the first completion, so a later one cannot announce readiness again.
    RasterAvatarConfiguration::i().removeEventListeners(this);
    // The palettes go in before the event, since a listener may start making avatars at once.
    AvatarArt::installPalettes();
    runtime().dispatchEvent(RASTER_AVATAR_READY);
}

MobileAvatarModule::LoaderPtr MobileAvatarModule::addAvatar(const UserPtr& user, int x, int y, bool preview) {
    if (!user)
        return nullptr;
    auto loader = std::make_shared<RasterLoadingAvatar>();
    loader->previewMode = preview;
    loader->avatarInit(user, x, y);
    return loader;
}

MobileAvatarModule::LoaderPtr MobileAvatarModule::cloneAvatar(const UserPtr& user, int x, int y) {
    if (!user)
        return nullptr;
    auto loader = addAvatar(RasterAvatarDataUtil::cloneUser(*user), x, y);
    loader->setIsSelf(true);
    // The registry takes only weak references, so the caller has to hold the returned loader until
    // it is started.
    _clones.add(loader);
    return loader;
}

MobileAvatarModule::LoaderPtr MobileAvatarModule::previewAvatar(const UserPtr& user) {
    // A null user falls through to `addAvatar`, which answers null.
    return user && user->avatar ? addAvatar(user, user->avatar->x, user->avatar->y) : addAvatar(user);
}

MobileAvatarModule::LoaderPtr MobileAvatarModule::loadAvatar(const UserPtr& user) {
    // A clone whose loader has been let go is not found here, even if its avatar lives on. The
    // user then gets a fresh loader, which is not registered.
    const LoaderPtr registered = user ? _clones.loaderOf(textOf(user->id)) : nullptr;
    return registered ? registered : addAvatar(user);
}

MobileAvatarModule::LoaderPtr MobileAvatarModule::getLoadingAvatar(const IRasterAvatar& avatar) {
    // The avatar must have a user, because `addAvatar` answers null without one and the loader is
    // started right away.
    auto loader = addAvatar(avatar.user(), toInt(avatar.x()), toInt(avatar.y()));
    loader->start();
    return loader;
}

// Unlike `addAvatar`, this does not call `avatarInit`, so the loader comes back with no user given
// to it.
MobileAvatarModule::LoaderPtr MobileAvatarModule::fittingRoom() const {
    return std::make_shared<RasterLoadingAvatar>();
}

MobileAvatarModule::UserPtr MobileAvatarModule::addItem(const UserAssetPtr& item, const UserPtr& user, bool force,
                                                        bool /*preview*/) {
    // With no outfit to change, the caller gets back the very same pointer, not a copy.
    if (!user || !user->avatar)
        return user;
    // This is a reference into the `Avatar` record, so the assignment below changes the outfit for
    // everyone who shares that record, not just for the returned copy.
    UserAssetList& worn = user->avatar->userAssetsList;
    worn = OutfitRules::putOn(item, worn, _defaultSet, force);
    return std::make_shared<User>(*user);
}

void MobileAvatarModule::getDefault() {
    const auto connection = VeskoEngine::i().client();
    if (!connection)
        return;
    // Asking again replaces the earlier client, answered or not. The listener is added before the
    // request goes out, so the answer cannot come too early for it.
    _avatarClient = std::make_unique<RasterAvatarClient>(connection);
    _avatarClient->addListener(RasterAvatarServerEvent::GET_DEFAULT_AVATAR_ITEM_SET_OK, this,
                               &MobileAvatarModule::onDefaultSet);
    _avatarClient->requestGetDefaultAvatarItemSet();
}

void MobileAvatarModule::onDefaultSet(const std::vector<UserAssetPtr>& records) {
    // The client's handlers stay on the connection, which the client would keep alive past a logout.
    if (const auto client = std::move(_avatarClient))
        client->removeListeners(RasterAvatarServerEvent::GET_DEFAULT_AVATAR_ITEM_SET_OK, this);
    for (const UserAssetPtr& record : records)
        setDefault(record);
}

void MobileAvatarModule::setDefaultItem(const UserAssetPtr& record, bool overwrite) {
    _defaultSet.setDefaultItem(record, overwrite);
}

std::string MobileAvatarModule::getGroupByType(std::string_view type) const {
    const RasterAvatarConfiguration& configuration = RasterAvatarConfiguration::i();
    // Groups are tried in their configured order, so a type listed in two of them belongs to the
    // earlier one.
    for (const std::string& group : configuration.tables().configGroupList) {
        if (std::ranges::count(*configuration.getItemGroup(group), type) > 0)
            return group;
    }
    return "";
}

std::shared_ptr<Avatar> MobileAvatarModule::createAvatar(const IRasterAvatar& avatar) const {
    auto look = std::make_shared<Avatar>();
    const User& user = *avatar.user();
    // A user without an `Avatar` record gives a blank look rather than null.
    if (!user.avatar)
        return look;

    look->id = user.avatar->id;
    look->gender = user.avatar->gender;
    look->eyeType = user.avatar->eyeType;
    look->skinTone = user.avatar->skinTone;
    for (const UserAssetPtr& worn : RasterAvatarDataUtil::wornItems(user)) {
        // Each worn item gets a new record, so setting its fields leaves the user's own records
        // alone; the asset itself is shared between the two.
        const auto& record = look->userAssetsList.emplace_back(std::make_shared<UserAsset>());
        record->id = worn->id;
        record->purchaseType = worn->purchaseType;
        record->asset = worn->asset;
        // Only "FBCT" items carry their data over; for other types it is blanked.
        record->data = worn->asset->type == "FBCT" ? worn->data : "";
    }
    return look;
}

std::shared_ptr<IRasterLoadingItem> MobileAvatarModule::getItemPreview(const UserAssetPtr& item, bool force) {
    if (!RasterAvatarDataUtil::isWearable(item))
        return nullptr;

    const RasterAvatarConfiguration& configuration = RasterAvatarConfiguration::i();
    const std::string_view name = textOf(item->asset->name);
    const std::string_view type = textOf(item->asset->type);
    // `useRP` makes every item count as having its own preview, so while it is set only a forced
    // call gets a builder.
    const bool hasOwnPreview =
        isOneOf(type, RasterAvatarConst::CUSTOM_PREVIEW_TYPES) || configuration.getCustomPreviewPath(name) || useRP;
    if (hasOwnPreview && !force)
        return nullptr;

    auto builder = std::make_shared<RasterAvatarLoadingItem>();
    builder->itemObject = RasterAvatarItemFactory::getInstance().describe(name, type, textOf(item->asset->gender));
    builder->asset = item->asset;
    builder->userAsset = item;
    builder->drawOrder = configuration.getDefaultOrder();
    return builder;
}

std::shared_ptr<RasterAvatarItem> MobileAvatarModule::loadAvatarItem(const std::shared_ptr<Asset>& asset) {
    // This refers to the map's own slot, and indexing adds an empty one for a new id. Filling it
    // below is what registers the item, so a second call during the download finds it and starts
    // no other fetch.
    auto& item = _itemsByAssetId[asset->id];
    if (item)
        return item;

    item = RasterAvatarItemFactory::getInstance().makeItemFromAsset(asset);
    // The item is returned before its picture is there, and the bitmap is set when the sheet is
    // done. The handler captures a plain pointer and so adds no owner of its own.
    ContentServer::fetch(ContentServer::addressOf(item->pathUrl()), LoadKind::Picture, std::to_string(asset->id))
        ->whenDone(item, [item = item.get()](const LoadItem& sheet) { item->setBitmap(sheet.picture()); });
    return item;
}

std::shared_ptr<RasterAvatarItem> MobileAvatarModule::getRasterAvatarItem(int assetId) const {
    // Uses `find` because indexing would add an empty entry for an unknown id.
    const auto found = _itemsByAssetId.find(assetId);
    return found == _itemsByAssetId.end() ? nullptr : found->second;
}

bool MobileAvatarModule::isAvatarItemLoaded(const Asset& asset) const {
    const auto item = getRasterAvatarItem(asset.id);
    // An item that was asked for but still waits for its sheet counts as not loaded.
    return item && item->bitmap();
}

// Looks the picture up by the asset's path, without going through `_itemsByAssetId`, so
// `loadAvatarItem` need not have registered the asset.
std::shared_ptr<const Bitmap> MobileAvatarModule::getItemPreviewBitmap(const Asset& asset) const {
    return RasterAvatarUtil::getItemBitmap(textOf(asset.pathUrl));
}

std::shared_ptr<const Bitmap> MobileAvatarModule::getItemPreviewBitmap(const RasterAvatarItem& item) const {
    return RasterAvatarUtil::getItemBitmap(item.pathUrl());
}

} // namespace vesko
