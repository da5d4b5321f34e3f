/*
 * Runs the visible avatar by passing work to its picture, animator, actions, speech and refit
 * objects. Assembly goes through setUser(), booting() and the adding of items, motions and
 * effects; from then on draw() composites the container's item cells into the picture and places
 * it. While the avatar is not loaded, as during a refit that freezes it, draw(), flip() and
 * setStanding() return at once. destroyReal() ends its use, after which animator() gives null.
 */
#include "rasteravatarmobile/avatar/RasterAvatar.h"

#include "platform/gpu/Image.h"
#include "rasteravatarmobile/anim/EffectMedia.h"
#include "rasteravatarmobile/avatar/AvatarArt.h"
#include "rasteravatarmobile/config/InitConfig.h"
#include "rasteravatarmobile/config/RasterAvatarConfiguration.h"
#include "rasteravatarmobile/config/RasterAvatarEffectConfig.h"
#include "rasteravatarmobile/util/ContentServer.h"
#include "rasteravatarmobile/util/RasterAvatarDataUtil.h"

#include <utility>

namespace vesko {
namespace {

constexpr int BELOW_FEET = RasterAvatarConfiguration::NAME_BOARD_SHARE_AREA;
constexpr int FACING_RIGHT = -1;

// Takes off one suffix at most: "u7_clone2" gives "u7", but "u7_clone_clone" gives "u7_clone". The
// result points into `id` and is valid only as long as that text.
std::string_view withoutCloneSuffix(std::string_view id) {
    for (const std::string_view suffix : {"_cloned", "_clone", "_clone2"}) {
        if (id.ends_with(suffix))
            return id.substr(0, id.size() - suffix.size());
    }
    return id;
}

} // namespace

RasterAvatar::RasterAvatar() : _user(std::make_shared<User>()) {}

RasterAvatar::~RasterAvatar() {
    // A container that others still hold must not keep a pointer to this avatar.
    setContainer(nullptr);
}

void RasterAvatar::setUser(std::shared_ptr<User> user) {
    _user = std::move(user);
    setGender(textOf(_user->gender));
    _sprite->setName("avatar_" + _user->id.value_or(""));
    _namePlate.show(*_sprite, textOf(_user->id));
    if (_user->isPremiumMember)
        _speech.usePremiumColors();
}

void RasterAvatar::setUserAsset(std::shared_ptr<User> record) {
    _userAsset = std::move(record);
    setId(textOf(_userAsset->id));
    _namePlate.show(*_sprite, withoutCloneSuffix(id()));
}

void RasterAvatar::booting(double width, double height) {
    // Children are added from back to front: picture, touch area, bubble. The guards below let a
    // second call reuse the touch area and the animator, so the listener is not registered twice.
    _sprite->addChild(_picture.layer());
    _picture.create(toInt(width), toInt(height));
    _picture.setHyperMode(_hyperMode);
    setSize(bitmap().width(), bitmap().height());
    setContainer(std::make_shared<RasterContainer>());

    if (!_clickArea) {
        _clickArea = AvatarArt::makeClickArea();
        _clickArea->setName("clickArea");
        // Centred on x 0, with the bottom edge at the sprite's origin: an area of 100 by 180
        // starts at (-50, -180).
        _clickArea->setPosition(-_clickArea->width() / 2, -_clickArea->height());
    }
    _sprite->addChild(_clickArea);
    raiseBubble();

    if (!_animator) {
        _animator = std::make_unique<RasterAvatarAnimator>(*this, this);
        _animator->addEventListener(RasterAvatarAnimationType::AVATAR_ANIM_FINISHED, this,
                                    [this] { _actions.motionFinished(); });
    }
}

void RasterAvatar::setContainer(std::shared_ptr<RasterContainer> container) {
    // Detached before the new one is attached, so that passing the present container again still
    // leaves this avatar as its parent.
    if (_container)
        _container->setParent(nullptr);
    _container = std::move(container);
    if (_container)
        _container->setParent(this);
}

void RasterAvatar::addItem(const std::shared_ptr<RasterAvatarItem>& item) {
    if (_container)
        _container->addChild(item);
}

void RasterAvatar::addItemAdded() {
    if (_container)
        _container->setEraseTypes();
}

void RasterAvatar::setEffectList(MotionList effects) {
    _effects = std::move(effects);
    _alwaysEffect = {};
    // The pictures of the old effects would stay for good.
    _picture.clearSides();
    EffectMedia::prefetch(_effects);
    if (animator())
        _animator->setEffectList(_effects);
}

void RasterAvatar::addEffect(const MotionList& effects) {
    // _effects is left alone, so effectList() still gives the list from setEffectList().
    if (animator())
        _animator->addEffect(effects);
}

void RasterAvatar::setBitmap(int width, int height) {
    _picture.replaceMain(width, height);
    if (_hyperMode)
        _picture.resizeGhost(width, height);
}

void RasterAvatar::resizeBitmap(const Rect& area) {
    filters = InitConfig::i().filters;
    _picture.locateAt(toInt(area.x), toInt(area.y + BELOW_FEET));
    _picture.resizeGhost(toInt(area.width), toInt(area.height));
}

void RasterAvatar::draw(int offset) {
    if (!loaded() || !_container)
        return;

    // Kept for showChat(), which raises the bubble as far as the picture.
    _drawOffset = offset == RasterAvatarConst::DEFAULT_OFFSET_Y ? 0 : offset;
    // First, so that the ghost shows the previous picture.
    if (isMoving())
        updateGhost();
    _picture.composite(_container->copies(bitmap(), _containerOffsetY));

    // This alpha is a percentage, so 50 draws at 0.5, while 0 means that the effect sets none. A
    // value from setAlpha() comes second and wins; the exchange empties it, so it is applied once.
    if (_alwaysEffect.bitmapAlpha != 0)
        _picture.setAlpha(_alwaysEffect.bitmapAlpha / 100);
    if (const auto alpha = std::exchange(_nextAlpha, std::nullopt))
        _picture.setAlpha(*alpha);

    // Upright, the picture hangs down from its y, so a height of 200 puts that y 200 above
    // BELOW_FEET. Upside down it reaches upwards from its y, which is then BELOW_FEET itself.
    const double top = scaleY() == -1 ? BELOW_FEET : BELOW_FEET - bitmap().height();
    _picture.setY(top - _drawOffset);
}

void RasterAvatar::setStanding() {
    if (!loaded() || !_container)
        return;

    for (const auto& item : _container->childComponentList()) {
        // A set-cycling costume stands in the row of its present look.
        const auto look = _animator ? _animator->getFrameOffsetObject(item->type()) : std::nullopt;
        item->stand(look ? look->row() : 0);
    }
    // Drops any offset left by an earlier draw.
    draw(0);
}

void RasterAvatar::flip(int side) {
    // A side given while the avatar is not loaded is ignored, not remembered.
    if (!loaded())
        return;
    setFlipSide(side);
    setIsFlip(side == FACING_RIGHT);
    _picture.setMirrored(isFlip());
}

void RasterAvatar::setFrame(std::string_view name, std::optional<int> cell, std::optional<int> x,
                            std::optional<int> y) {
    if (_container)
        _container->setFrame(name, cell, x, y);
}

void RasterAvatar::reScale(double scaleX, double scaleY, const std::optional<ScaleTransition>& transition) {
    _picture.reScale(scaleX, scaleY, transition);
}

void RasterAvatar::drawSide(const SideCell& cell) {
    if (const auto picture = ContentServer::heldPicture(cell.path))
        _picture.drawSide(cell, *picture);
}

void RasterAvatar::setHyperMode(bool on) {
    _hyperMode = on;
    _picture.setHyperMode(on);
}

void RasterAvatar::updateGhost() {
    if (!_hyperMode || !loaded())
        return;
    // draw() comes here only while the avatar moves; the ghost is cleared by a call made while it
    // stands.
    if (isMoving())
        _picture.refreshGhost(angle);
    else
        _picture.clearGhost();
}

bool RasterAvatar::swapBitmap(std::string_view name, int seconds, Sheet picture) {
    // The name is copied because the callback runs after this call, when the caller's text may be
    // gone.
    const auto onTimeUp = [this, name = std::string(name)] { resetSwapBitmap(name); };
    if (!_swapBitmaps.add(name, std::move(picture), seconds, onTimeUp))
        return false;
    draw();
    return true;
}

void RasterAvatar::resetSwapBitmap(std::string_view name) {
    _swapBitmaps.remove(name);
    draw();
}

void RasterAvatar::setEnableClickArea(bool enabled) {
    _enableClickArea = enabled;
    if (_clickArea)
        _clickArea->setTouchable(enabled);
}

void RasterAvatar::showChat(std::string_view text, std::uint32_t color) {
    if (text.empty())
        return;
    _speech.say(text, color, _drawOffset);
    _speech.bubble()->setScaleY(scaleY());
    raiseBubble();
}

void RasterAvatar::setChatBubbleVisible(bool visible) {
    if (loaded())
        _speech.bubble()->setVisible(visible);
}

void RasterAvatar::playEffectSound(std::string_view path) {
    EffectMedia::playSound(path);
}

void RasterAvatar::onceEffectEnded() {
    // Comes before the event, so when listeners hear of the end, the refit that takes off a worn
    // effect item has already been asked for.
    removeUserAssetByType(RasterAvatarEffectConfig::EFFECT_TYPE);
    dispatchEvent(RasterAvatarEffectConfig::EFFECT_END_EVENT);
}

void RasterAvatar::addUserAsset(const std::shared_ptr<UserAsset>& item, bool force) {
    _refit.addUserAsset(item, force);
}

void RasterAvatar::addUserAssetList(const std::vector<std::shared_ptr<UserAsset>>& items) {
    _refit.addUserAssetList(items);
}

void RasterAvatar::setDefaultItem(const std::shared_ptr<UserAsset>& record, bool overwrite) {
    _defaultSet.setDefaultItem(record, overwrite);
}

void RasterAvatar::destroyReal(bool destroyItems) {
    if (!loaded() || isSelf() || !_animator)
        return;

    // Teardown can drop the last outside reference, so `self` keeps the avatar alive to the end.
    // Unloading it first makes a nested call return at the guard above. As _isTornDown makes
    // animator() null, the steps below use _animator directly.
    const auto self = shared(this);
    setLoaded(false);
    _isTornDown = true;
    _animator->destroy();
    _animator->removeEventListeners(this);
    _animator->clearData();

    _picture.dispose();
    _motions.clear();
    _effects.clear();
    _defaultSet = {};
    _sprite->removeFromParent(/*dispose=*/true);

    if (destroyItems)
        std::ranges::for_each(_container->childComponentList(), &RasterAvatarItem::destroy);
    _container->destroy();
    setContainer(nullptr);
    resetAllSwapBitmap();
}

} // namespace vesko
