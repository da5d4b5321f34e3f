/*
 * Turns a change of outfit or look into a hidden avatar assembled by the avatar service, then
 * moves that avatar's items, motions and picture into the visible one. The public calls go through
 * prepare() and end in assemble(), whose loader answers through onAssembled(). The newest result
 * waits in _ready until resume() finds an animator on the visible avatar. Until then _wanted holds
 * the pending record, on which later changes build.
 */
#include "rasteravatarmobile/avatar/AvatarRefit.h"

#include "platform/core/Text.h"
#include "rasteravatarmobile/IMobileAvatarModule.h"
#include "rasteravatarmobile/avatar/RasterAvatar.h"
#include "rasteravatarmobile/util/RasterAvatarDataUtil.h"
#include "shell/VeskoEngine.h"

#include <utility>

namespace vesko {
namespace {

/// Not the list of the outfit rules: this one has "EARR" where that has "ACCE".
constexpr std::array<std::string_view, 6> TYPES_SKIPPED_IN_LISTS{"ACCF", "ACCH", "ACH1", "ACCB", "EARR", "EMOT"};
constexpr int KEEP = -1;

std::shared_ptr<IMobileAvatarModule> service() {
    return VeskoEngine::i().avatarEngine();
}

} // namespace

AvatarRefit::AvatarRefit(RasterAvatar& avatar) : Object(&avatar), _avatar(avatar) {}

bool AvatarRefit::prepare() {
    if (!service() || _avatar.isTornDown() || !_avatar.user()->avatar)
        return false;
    // Taking items off changes the record only at the take-over, which a superseded refit never reaches.
    if (_wanted)
        _avatar.user()->avatar->userAssetsList = _wanted->avatar->userAssetsList;
    return true;
}

void AvatarRefit::addUserAsset(const std::shared_ptr<UserAsset>& item, bool force) {
    if (prepare())
        freezeAndAssemble(service()->addItem(item, _avatar.user(), force));
}

void AvatarRefit::addUserAssetList(const std::vector<std::shared_ptr<UserAsset>>& items) {
    // From the start of one list until the next announcement, further lists are dropped, not
    // queued.
    if (_fitting || !prepare())
        return;

    std::shared_ptr<User> dressed;
    // A copy, since the caller's list may be the very outfit that is being rewritten.
    for (const auto& item : UserAssetList(items)) {
        if (RasterAvatarDataUtil::isWearable(item) && !isOneOf(textOf(item->asset->type), TYPES_SKIPPED_IN_LISTS))
            dressed = service()->addItem(item, _avatar.user(), false, _avatar.previewMode);
    }
    if (dressed) {
        _fitting = true;
        freezeAndAssemble(dressed);
    }
}

void AvatarRefit::removeUserAssetByType(std::string_view type) {
    if (!prepare())
        return;

    const auto copy = RasterAvatarDataUtil::cloneUser(*_avatar.user());
    UserAssetList kept = RasterAvatarDataUtil::wornItems(*_avatar.user());
    // The number of erased items decides: when nothing of that type is worn, no refit starts and
    // no event follows.
    if (std::erase_if(kept,
                      [unwanted = toUpper(type)](const auto& record) { return record->asset->type == unwanted; })) {
        copy->avatar->userAssetsList = std::move(kept);
        freezeAndAssemble(copy);
    }
}

void AvatarRefit::resetAvatar(int eyeType, int skinTone) {
    if (!prepare())
        return;

    // Unlike an outfit change, this writes to the visible avatar's own record at once and
    // assembles from it without freezing the animation.
    Avatar& look = *_avatar.user()->avatar;
    if (eyeType != KEEP)
        look.eyeType = eyeType;
    if (skinTone != KEEP)
        look.skinTone = skinTone;
    assemble(_avatar.user());
}

void AvatarRefit::freezeAndAssemble(const std::shared_ptr<User>& copy) {
    if (RasterAvatarAnimator* animator = _avatar.animator()) {
        animator->stopped();
        animator->destroy();
    }
    // From here draw(), flip() and setStanding() do nothing, until takeBehaviour() sets the avatar
    // loaded again.
    _avatar.setLoaded(false);
    copy->id = _avatar.id() + "_clone";
    assemble(copy);
}

void AvatarRefit::assemble(const std::shared_ptr<User>& user) {
    _wanted = user;
    _ready.reset();

    const auto loader = service()->addAvatar(user);
    loader->setIsSelf(true);
    loader->addEventListener(RasterAvatarModuleEvent::AVATAR_LOADED, this,
                             [this, number = ++_newest](const RasterAvatarModuleEvent& event) {
                                 onAssembled(number, std::static_pointer_cast<RasterAvatar>(event.avatar));
                             });
    loader->start();
}

// The number was fixed when the refit started. With refits 1 and 2 under way, 1 ending first is
// counted in _unannounced but its look is not kept; when 2 ends, its look is taken over and both
// events go out.
void AvatarRefit::onAssembled(int number, std::shared_ptr<RasterAvatar> hidden) {
    hidden->animator()->destroy();
    ++_unannounced;
    if (number == _newest)
        _ready = std::move(hidden);
    resume();
}

void AvatarRefit::resume() {
    // Without an animator the avatar is either not assembled yet, or torn down.
    if (!_avatar.animator())
        return;
    // Emptied before the take-over, so that a nested resume() cannot take the same look twice.
    const auto hidden = std::exchange(_ready, nullptr);
    if (hidden) {
        _wanted.reset();
        takeOver(*hidden);
    }
    announce();
    // Above whatever the listeners have put on the avatar.
    if (hidden)
        _avatar.raiseBubble();
}

void AvatarRefit::announce() {
    // A listener may well start the next refit.
    while (!_wanted && _unannounced > 0) {
        // Counted down before the event, so a nested announce() does not repeat it. If the
        // listener starts a refit, _wanted ends the loop and the remaining events wait.
        --_unannounced;
        _avatar.dispatchEvent(RasterAvatarModuleEvent::AVATAR_LOADED, {shared(&_avatar)});
        _fitting = false;
    }
}

void AvatarRefit::takeOver(RasterAvatar& hidden) {
    if (hidden.hasItemType("FULT"))
        hidden.setContainerOffsetY(0);
    _avatar.animator()->clearData();
    _avatar.setContainerOffsetY(hidden.getContainerOffsetY());
    _avatar.user()->avatar = hidden.user()->avatar;

    // The order matters: takeBehaviour() sets the avatar loaded, without which the flips and the
    // redraw in takePicture() would do nothing.
    takeItems(hidden);
    takeBehaviour(hidden);
    takePicture(hidden);
}

void AvatarRefit::takeItems(const RasterAvatar& hidden) {
    for (const auto& item : _avatar.container()->childComponentList())
        item->destroy();

    // The offset is taken out of both the height and the safe area. A height of 200 with an offset
    // of -30 becomes 230, and the area moves down by 30.
    const int offset = hidden.getContainerOffsetY();
    _avatar.setSize(hidden.width(), hidden.height() - offset);
    _avatar.setContainer(std::make_shared<RasterContainer>());
    for (const auto& item : hidden.container()->childComponentList())
        _avatar.addItem(item);
    _avatar.addItemAdded();
    _avatar.setSafeArea(hidden.safeArea().moved(0, -offset));
    _avatar.resizeBitmap(_avatar.safeArea());
}

void AvatarRefit::takeBehaviour(const RasterAvatar& hidden) {
    _avatar.addMotionXML(hidden.motionXML());
    _avatar.setEffectList(hidden.effectList());
    _avatar.setLoaded(true);
    _avatar.setHyperMode(hidden.hyperMode());
    _avatar.setSpeed(hidden.speed());
    _avatar.setCirculing(hidden.circuling());
}

void AvatarRefit::takePicture(const RasterAvatar& hidden) {
    // The picture is replaced while the avatar is unmirrored and unscaled; the old side is put
    // back last, so that it applies to the adopted picture.
    const int facing = _avatar.flipSide();
    _avatar.flip(1);
    _avatar.animator()->reConnect();
    _avatar.reScale(1, 1);
    _avatar.setStanding();
    if (_avatar.isMoving())
        _avatar.moveStarted();
    _avatar.adoptPicture(hidden);
    _avatar.flip(facing);
}

} // namespace vesko
