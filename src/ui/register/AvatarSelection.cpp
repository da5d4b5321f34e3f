/*
 * Fetches the starter catalogue, groups it by gender and kind, and fills fifteen slots with
 * randomly dressed avatars. `start` sends the request, the answer leads to `layOutFirstSet`, and
 * `refresh` later makes a new set from the same catalogue without asking the server again. Each
 * avatar comes through a loader, whose event finds the slot by the number in the user's id. Look
 * records, loaded avatars and waiting signs sit in parallel arrays indexed by slot. The chosen
 * slot and the skin tone outlast a refresh, and `avatar` builds the outgoing record from the
 * chosen look.
 */
#include "ui/register/AvatarSelection.h"

#include "client/entity/Catalog.h"
#include "client/entity/User.h"
#include "client/net/LorvaneClient.h"
#include "display/DisplayConverter.h"
#include "display/Symbols.h"
#include "platform/core/Chance.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Number.h"
#include "platform/gpu/Button.h"
#include "platform/gpu/DisplayEvent.h"
#include "platform/gpu/Image.h"
#include "rasteravatarmobile/IMobileAvatarModule.h"
#include "rasteravatarmobile/OutfitRules.h"
#include "rasteravatarmobile/util/RasterAvatarDataUtil.h"
#include "shell/VeskoEngine.h"

namespace vesko {

namespace {

constexpr Point FIRST_ANCHOR{120, 280};
constexpr Point ANCHOR_STEP{100, 140};
/// The marker stands a little above the feet.
constexpr double MARKER_RISE = 15;
constexpr int EYE_TYPES = 4;
constexpr std::string_view USER_PREFIX = "avatar";
constexpr std::string_view BOARD = "AIRB";
/// What every starter avatar wears, in this order.
constexpr std::string_view KINDS[] = {"HAIR", "PANT", "SHRT", "SHOE"};
/// The sign that a look is coming fades to this and back, in this time each way.
constexpr double WAITING_DIM = 0.35;
constexpr double WAITING_PULSE_SECONDS = 0.6;

/// The hair comes in several types, which all count as one kind.
std::string kindOf(const std::string& type) {
    return isOneOf(type, OutfitRules::HAIR_TYPES) ? "HAIR" : type;
}

// Any other text passes through unchanged, a finished word included, so converting an asset twice
// does no harm.
std::string genderWord(const std::string& letter) {
    if (letter == "f")
        return "female";
    if (letter == "m")
        return "male";
    if (letter == "u")
        return "uni";
    return letter;
}

std::shared_ptr<UserAsset> holding(const std::shared_ptr<Asset>& asset) {
    auto item = UserAsset::make();
    item->asset = asset;
    return item;
}

} // namespace

// Slot 7 is column 2 of row 1, counted from 0: x = 120 + 100 * 2 = 320, y = 280 + 140 * 1 = 420.
Point AvatarSelection::POSITION(int index) {
    return {FIRST_ANCHOR.x + ANCHOR_STEP.x * (index % COLUMNS), FIRST_ANCHOR.y + ANCHOR_STEP.y * (index / COLUMNS)};
}

const char* AvatarSelection::genderOf(int index) {
    return index % 2 == 0 ? "female" : "male";
}

// With a count of 4, a draw of 0.1 gives 0.3 and picks 0, and a draw of 0.9 gives 2.7 and picks 3.
// A count of 0 also returns 0, which is no valid index, so the caller must have a non-empty group.
int AvatarSelection::pickIndex(double draw, int count) {
    return count <= 1 ? 0 : roundToInt(draw * (count - 1));
}

AvatarSelection::AvatarSelection() {
    // The looks take a while to come, and the cards are not to look broken meanwhile.
    showWaiting();
}

void AvatarSelection::start() {
    if (!mClient)
        return;
    // The listeners are in place before the request goes out, so no answer can be missed.
    mClient->addListener(ClientEvent::REGISTER_START_OK, this, &AvatarSelection::onStarters);
    mClient->addListener(ClientEvent::REGISTER_START_FAILED, this, &AvatarSelection::onStartFailed);
    mClient->requestRegisterStart();
}

void AvatarSelection::onStarters(const std::string& /*key*/, const std::shared_ptr<Catalog>& catalog) {
    answered.dispatch();
    if (catalog)
        groupCatalog(*catalog);
    setRefreshEnabled(false);
    // The slots are made once. A later catalogue reuses them, and their touch listeners are not
    // added a second time.
    if (mAvatarContainer.empty()) {
        for (int index = 0; index < SLOTS; ++index) {
            auto slot = std::make_shared<Sprite>();
            slot->setName("slot" + std::to_string(index));
            slot->addEventListener(DisplayEvent::TOUCH, this,
                                   [this, index](const Touch& touch) { onSlotTouched(index, touch); });
            mAvatarContainer.push_back(std::move(slot));
        }
    }
    frameClock().delayCall(this, CALL_DELAY, [this] { layOutFirstSet(); });
}

void AvatarSelection::onStartFailed(const std::string& /*code*/) {
    answered.dispatch();
    hideWaiting();
}

void AvatarSelection::groupCatalog(const Catalog& catalog) {
    // A new catalogue replaces the old one instead of adding to it.
    mCatalog.clear();
    mBoardAsset = nullptr;
    for (const auto& asset : catalog.assetsList) {
        if (!asset)
            continue;
        // The word is written back into the shared asset, not just used as the key. A missing
        // gender becomes the empty string, a group that no look draws from.
        asset->gender = genderWord(asset->gender.value_or(""));
        const std::string kind = kindOf(asset->type.value_or(""));
        mCatalog[*asset->gender][kind].push_back(asset);
        // With several boards in the catalogue, the last one wins.
        if (kind == BOARD)
            mBoardAsset = asset;
    }
}

bool AvatarSelection::canMakeLooks() const {
    // A starter look needs one item of each kind, and the request a board: a catalogue that lacks one makes none.
    for (const char* gender : {"female", "male"}) {
        // Items under "uni" do not count here, just as `makeAvatar` does not draw from them. The
        // board may be of any gender.
        const auto group = mCatalog.find(gender);
        for (const std::string_view kind : KINDS) {
            if (group == mCatalog.end() || !group->second.contains(std::string(kind)))
                return false;
        }
    }
    return mBoardAsset != nullptr;
}

void AvatarSelection::layOutFirstSet() {
    if (!canMakeLooks()) {
        hideWaiting();
        return;
    }

    mLoadedAvatarNum = 0;
    mRasterAvatars = {};
    mAvatars = {};
    for (int index = 0; index < SLOTS; ++index) {
        const auto& slot = mAvatarContainer[index];
        const Point anchor = POSITION(index);
        slot->setPosition(anchor.x, anchor.y);
        addChild(slot);
    }
    mSelectedIndex = 0;
    placeMarker();
    // The lambda's copy of the pointer keeps the loader alive until it is started.
    for (int index = 0; index < SLOTS; ++index) {
        const auto loader = makeAvatar(index);
        frameClock().delayCall(this, CALL_DELAY, [loader] { loader->start(); });
    }
}

// Needs `canMakeLooks` to have returned true: `at` throws for a kind that is absent. A group that
// exists holds at least one item, since `groupCatalog` creates it by adding one.
std::shared_ptr<IRasterLoadingAvatar> AvatarSelection::makeAvatar(int index) {
    const std::string gender = genderOf(index);
    auto avatar = Avatar::make();
    avatar->gender = gender;
    // The types repeat every four slots while the genders alternate, so girls get types 0 and 2,
    // and boys 1 and 3.
    avatar->eyeType = index % EYE_TYPES;
    avatar->skinTone = mSkinTone;
    const auto& kinds = mCatalog[gender];
    for (const std::string_view kind : KINDS) {
        const Group& group = kinds.at(std::string(kind));
        avatar->userAssetsList.push_back(holding(group[pickIndex(chance().random(), static_cast<int>(group.size()))]));
    }

    auto user = User::make();
    // The id, such as "avatar7", carries the slot number through the loader to `onAvatarLoaded`.
    user->id = std::string(USER_PREFIX) + std::to_string(index);
    user->gender = gender;
    user->avatar = avatar;
    user->eyePurchaseType = 0;
    user->skinTonePurchaseType = 0;
    mAvatars[index] = avatar;

    auto loader = VeskoEngine::i().avatarEngine()->addAvatar(user);
    // The loader keeps this listener, so a strong pointer in it would make the loader own itself
    // and never be freed.
    loader->addEventListener(RasterAvatarModuleEvent::AVATAR_LOADED, this,
                             [this, held = Weak(loader.get())](const RasterAvatarModuleEvent& loaded) {
                                 if (IRasterLoadingAvatar* source = held.get())
                                     onAvatarLoaded(*source, loaded);
                             });
    return loader;
}

void AvatarSelection::onAvatarLoaded(IRasterLoadingAvatar& loader, const RasterAvatarModuleEvent& loaded) {
    // Each loader is to report once, or the count would reach the full set too early.
    loader.removeEventListeners(this);
    const auto& avatar = loaded.avatar;
    if (!avatar || !avatar->user())
        return;
    ++mLoadedAvatarNum;

    const std::string id = avatar->user()->id.value_or("");
    // Cutting at the smaller of the two lengths keeps `substr` from throwing on an id shorter than
    // the prefix. "avatar12" leaves "12".
    const double slotNumber = toNumber(std::string_view(id).substr(std::min(id.size(), USER_PREFIX.size())));
    // Written as a negation so that NaN is turned away too: every comparison with it is false.
    if (!(slotNumber >= 0 && slotNumber < SLOTS))
        return;
    const int index = toInt(slotNumber);
    mAvatarContainer[index]->addChild(avatar->avatar());
    mRasterAvatars[index] = avatar;
    if (mWaiting[index])
        mWaiting[index]->setVisible(false);
    avatar->hideShadow();
    avatar->setLabelVisible(false);
    // The signs share one pulse, so it has to run until the last avatar is in, although each sign
    // is hidden as its own avatar comes.
    if (mLoadedAvatarNum == SLOTS) {
        mWaitingPulse.cancelPending();
        setRefreshEnabled(true);
    }
}

void AvatarSelection::onSlotTouched(int index, const Touch& touch) {
    // Without a marker no touch chooses a slot, and the first one stays chosen.
    if (!mSelection)
        return;
    mSelectedIndex = index;
    if (touch.ended() && !touch.cancelled)
        placeMarker();
}

void AvatarSelection::placeMarker() {
    if (!mSelection)
        return;
    const Point anchor = POSITION(mSelectedIndex);
    mSelection->setPosition(anchor.x, anchor.y - MARKER_RISE);
    mSelection->setVisible(true);
}

void AvatarSelection::setSkin(int tone) {
    if (tone == mSkinTone || tone < 0 || tone >= SKIN_TONES)
        return;
    // Kept even when no avatar is loaded yet, since `makeAvatar` gives the tone to the next set.
    mSkinTone = tone;
    for (const auto& avatar : mRasterAvatars) {
        if (avatar)
            avatar->resetAvatar(-1, tone);
    }
}

void AvatarSelection::refresh() {
    // Only the avatars go; the slots keep their places and listeners.
    for (const auto& slot : mAvatarContainer)
        slot->removeChildren();
    showWaiting();
    setRefreshEnabled(false);
    mRasterAvatars = {};
    mLoadedAvatarNum = 0;
    if (mAvatarContainer.empty() || !canMakeLooks()) {
        hideWaiting();
        return;
    }
    // The work is spread out: slot 3 is made after 0.03 seconds and its loader started 0.01 later,
    // so the fifteen are not all built in one go.
    for (int index = 0; index < SLOTS; ++index) {
        frameClock().delayCall(this, CALL_DELAY * index, [this, index] {
            const auto loader = makeAvatar(index);
            frameClock().delayCall(this, CALL_DELAY, [loader] { loader->start(); });
        });
    }
}

std::shared_ptr<Avatar> AvatarSelection::avatar() const {
    const auto& chosen = mAvatars[mSelectedIndex];
    if (!chosen || !mBoardAsset)
        return nullptr;
    auto request = Avatar::make();
    request->gender = chosen->gender;
    request->eyeType = chosen->eyeType;
    request->skinTone = chosen->skinTone;
    // The items get new holders around the same assets, so the board is added to the request's
    // list and not to the look on show.
    for (const auto& item : chosen->userAssetsList) {
        auto copy = UserAsset::make();
        copy->asset = item->asset;
        request->userAssetsList.push_back(std::move(copy));
    }
    request->userAssetsList.push_back(holding(mBoardAsset));
    return request;
}

void AvatarSelection::shutDown() {
    if (mClient)
        mClient->removeListenersOf(this);
    // The delayed calls capture `this`, so those still waiting are dropped as well.
    cancelPending();
}

void AvatarSelection::showWaiting() {
    // The first sign stands for all: they are made together, once, and share one texture.
    if (!mWaiting[0]) {
        const auto texture = DisplayConverter::generateTexture(*makeSymbol("LookWaiting"));
        for (int index = 0; index < SLOTS; ++index) {
            const auto sign = std::make_shared<Sprite>();
            sign->setName("lookWaiting" + std::to_string(index));
            sign->setTouchable(false);
            const auto picture = sign->addNew<Image>(texture);
            // Puts the bottom centre of the picture on the sign's origin: one of 80 by 120 goes to
            // (-40, -120) and so stands where the feet will be.
            picture->setPosition(-picture->width() / 2, -picture->height());
            const Point anchor = POSITION(index);
            sign->setPosition(anchor.x, anchor.y);
            // At the bottom of the child list, so that slots and avatars are drawn over the signs.
            addChildAt(sign, 0);
            mWaiting[index] = sign;
        }
    }
    // Ends the running tweens first, or two of them would drive the same sign.
    mWaitingPulse.cancelPending();
    for (const auto& sign : mWaiting) {
        sign->setVisible(true);
        sign->setAlpha(1);
        pulse(*sign, WAITING_DIM);
    }
}

void AvatarSelection::hideWaiting() {
    mWaitingPulse.cancelPending();
    for (const auto& sign : mWaiting) {
        if (sign)
            sign->setVisible(false);
    }
}

// Each finished tween starts the next towards the other end, 1 to 0.35 and back, 1.2 seconds a
// round. Nothing here ends the chain; cancelling `mWaitingPulse` does.
void AvatarSelection::pulse(DisplayObject& sign, double toAlpha) {
    frameClock().tween(mWaitingPulse, &sign, WAITING_PULSE_SECONDS).alpha(toAlpha).onComplete([this, &sign, toAlpha] {
        pulse(sign, toAlpha == 1 ? WAITING_DIM : 1);
    });
}

void AvatarSelection::setRefreshEnabled(bool enabled) {
    if (mRefreshBtn)
        mRefreshBtn->setEnabled(enabled);
}

} // namespace vesko
