/*
 * Turns a user's look into a finished avatar. The user has to be set first, through `avatarInit`
 * or `setUser`, because `start` returns at once without one. `start` then makes the items, counts
 * them down as their sheets arrive, and the last arrival triggers the assembly, which hands
 * everything gathered to the avatar and sends `AVATAR_LOADED`. `destroy` may come at any stage; it
 * clears the user and the avatar, which the other steps test before they work.
 */
#include "rasteravatarmobile/avatar/RasterLoadingAvatar.h"

#include "common/EventType.h"
#include "platform/core/FrameClock.h"
#include "rasteravatarmobile/OutfitRules.h"
#include "rasteravatarmobile/avatar/BaseParts.h"
#include "rasteravatarmobile/avatar/RasterAvatar.h"
#include "rasteravatarmobile/config/InitConfig.h"
#include "rasteravatarmobile/factory/RasterAvatarItemFactory.h"
#include "rasteravatarmobile/util/RasterAvatarUtil.h"

#include <set>

namespace vesko {
namespace {

using RasterAvatarDataUtil::wornItems;

constexpr std::array<std::string_view, 2> SET_CYCLING_TYPES{"FULT", "FUTB"};

/// Callers let a loader go as soon as they have started it, so it is held here until it has ended.
struct RunningLoaders {
    std::set<std::shared_ptr<RasterLoadingAvatar>> held;
};

RasterAvatarItemFactory& factory() {
    return RasterAvatarItemFactory::getInstance();
}

} // namespace

RasterLoadingAvatar::RasterLoadingAvatar() : _avatar(std::make_shared<RasterAvatar>()) {}

RasterLoadingAvatar::~RasterLoadingAvatar() = default;

std::shared_ptr<IRasterAvatar> RasterLoadingAvatar::avatar() const {
    return _avatar;
}

void RasterLoadingAvatar::avatarInit(const std::shared_ptr<User>& user, int x, int y) {
    if (!_avatar || !user)
        return;
    // Position and avatar are filled in before `setUser`, since that sends `AVATAR_INIT` and
    // listeners may read both.
    _x = x;
    _y = y;
    _avatar->setUser(user);
    setUser(user);
}

void RasterLoadingAvatar::setUser(const std::shared_ptr<User>& user) {
    if (!_avatar || !user)
        return;

    // A server may send a user without a look; such a user is shown with the base parts alone.
    if (!user->avatar)
        user->avatar = std::make_shared<Avatar>();
    // The look created above is written into the caller's own user object, so whoever shares that
    // user sees it too.
    _user = user;
    _id = textOf(user->id);
    _eyeType = user->avatar->eyeType;
    _skinTone = user->avatar->skinTone;
    for (const auto& record : user->avatar->userAssetsList)
        RasterDecoUtil::filterEyed(*user, record);
    _effects = prepareEffects();
    dispatchEvent(RasterAvatarModuleEvent::AVATAR_INIT);
}

// Only true is passed on at once. False is just noted here, and reaches the avatar when it is
// assembled.
void RasterLoadingAvatar::setIsSelf(bool isSelf) {
    _isSelf = isSelf;
    if (isSelf && _avatar)
        _avatar->setIsSelf(true);
}

MotionList RasterLoadingAvatar::prepareEffects() {
    MotionList effects;
    if (!hasUser())
        return effects;

    for (const auto& record : wornItems(*_user)) {
        const Asset& asset = *record->asset;
        // Once on, this stays on: a later user without such a costume does not turn it off.
        _circuling = _circuling || isOneOf(textOf(asset.type), SET_CYCLING_TYPES);
        const MotionList brought = factory().getEffect(textOf(asset.name), textOf(asset.type), textOf(asset.gender));
        effects.insert(effects.end(), brought.begin(), brought.end());
    }
    _avatar->setCirculing(_circuling);
    return effects;
}

void RasterLoadingAvatar::start() {
    if (!hasUser())
        return;

    instance<RunningLoaders>().held.insert(shared(this));
    _prepared = prepareItems();
    // The full count is set before the first item is started, so it can reach zero only with the
    // last one.
    _pendingCount = _prepared.size();
    for (const auto& item : _prepared) {
        item->addEventListener(EventType::RASTER_ITEM_LOADED, this, [this](Event& event) {
            // The listener goes after its first event, so an item is counted down once even if it
            // reports again.
            event.target()->removeEventListeners(this);
            onItemLoaded();
        });
        item->loadItem();
    }
}

RasterAvatarItemList RasterLoadingAvatar::prepareItems() {
    RasterAvatarItemList items;
    if (!hasUser())
        return items;

    for (const auto& record : wornItems(*_user)) {
        const auto& item = items.emplace_back(factory().getItemAsset(*record->asset, _user.get()));
        item->setAsset(record->asset);
        item->setUserAsset(record);
    }
    applyItemEffects(items);

    const RasterAvatarItemList baseParts = makeBaseParts(textOf(_user->gender), _skinTone, _eyeType);
    items.insert(items.end(), baseParts.begin(), baseParts.end());
    return items;
}

// Speeds multiply: items with 1.5 and 2 give 3, while a speed of zero or less is ignored. Hyper
// mode needs just one item with the exact text "true". The offset is overwritten rather than added
// up, so the last item with an effect decides it.
void RasterLoadingAvatar::applyItemEffects(const RasterAvatarItemList& items) {
    double speed = 1;
    for (const auto& item : items) {
        const std::optional<ItemEffect>& effect = item->itemObject().effect;
        if (!effect)
            continue;
        if (effect->hyperMode == "true")
            _avatar->setHyperMode(true);
        if (effect->speed > 0)
            speed *= effect->speed;
        _avatar->setContainerOffsetY(toInt(effect->containerOffsetY));
    }
    _avatar->setSpeed(speed);
}

void RasterLoadingAvatar::prepareItemsCallback(std::function<void(const RasterAvatarItemList&)> callback) {
    // The items are made during this call and only their delivery is put off, so a change of user
    // in between does not alter the list. Without a user the callback gets an empty list.
    frameClock().delayCall(this, 0.001, [items = prepareItems(), callback = std::move(callback)] { callback(items); });
}

// With three items the count goes 3, 2, 1, 0, and the third call assembles the avatar. The test
// for zero comes first because `destroy` resets the count, and a further decrement would wrap the
// unsigned value round.
void RasterLoadingAvatar::onItemLoaded() {
    if (_pendingCount > 0 && --_pendingCount == 0)
        processMakeAvatar();
}

void RasterLoadingAvatar::processMakeAvatar() {
    // A listener may destroy the loader, and with it the last other reference to the avatar.
    const auto avatar = _avatar;
    instance<RunningLoaders>().held.erase(shared(this));

    // The bitmap is sized from all the items together before the first is added.
    RasterAvatarUtil::fitBitmapAround(*avatar, measureItems());
    avatar->setName(_id);
    avatar->setIsSelf(_isSelf);
    for (const auto& item : _prepared)
        avatar->addItem(item);
    avatar->addItemAdded();
    avatar->addMotionXML(factory().getMotions(*_user));
    avatar->setEffectList(_effects);
    // Raised only after items, motions and effects are in place, and before `setStanding`, as most
    // avatar operations do nothing while this is false.
    avatar->setLoaded(true);
    avatar->setStanding();
    avatar->filters = InitConfig::i().filters;
    _prepared.clear();

    dispatchEvent(RasterAvatarModuleEvent::AVATAR_LOADED, {avatar});
    // Set after the event, so `isLoaded` still answers false inside the `AVATAR_LOADED` listeners.
    _isLoaded = true;
    avatar->assemblyFinished();
}

Rect RasterLoadingAvatar::measureItems() {
    Rect area;
    for (const auto& item : _prepared) {
        // Bounds are stored on the item in its own coordinates and shifted by its position for the
        // union: bounds starting at (5, 5) on an item at (10, -40) count from (15, -35).
        item->setSafeBounds(RasterAvatarUtil::getSafeDrawingArea(*item));
        area = RasterAvatarUtil::expandArea(area, item->safeBounds().moved(item->x(), item->y()));
    }
    return area;
}

void RasterLoadingAvatar::destroy() {
    // Leaving the set of running loaders may drop the last reference, so this one keeps the loader
    // alive to the end of the method.
    const auto self = shared(this);
    instance<RunningLoaders>().held.erase(self);
    cancelPending();
    removeEventListeners();
    _user.reset();
    _effects.clear();
    _prepared.clear();
    _pendingCount = 0;
    // `_avatar` is null before the avatar is torn down, so a second `destroy` finds nothing left
    // to do.
    if (const auto avatar = std::exchange(_avatar, nullptr))
        avatar->destroyExternal();
}

std::shared_ptr<UserAsset> RasterLoadingAvatar::getBasicHair(std::string_view gender) {
    // Whatever `isFemale` does not accept, an empty gender included, gets the male hair.
    const bool female = isFemale(gender);
    auto record = std::make_shared<UserAsset>();
    record->asset =
        RasterAvatarUtil::makeAsset(0, female ? "/female/HAIR/girl-hair-04.png" : "/male/HAIR/boy-hair-01.png",
                                    female ? "girl-hair-04" : "boy-hair-01", "", female ? "f" : "m");
    record->asset->type = "HAIR";
    return record;
}

bool RasterLoadingAvatar::checkIfHasHair(const std::vector<std::shared_ptr<UserAsset>>& records) {
    return RasterAvatarDataUtil::checkIfItemTypeListHas(OutfitRules::HAIR_TYPES, records);
}

} // namespace vesko
