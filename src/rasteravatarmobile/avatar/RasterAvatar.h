#pragma once

#include "rasteravatarmobile/DefaultItemSet.h"
#include "rasteravatarmobile/IRasterAvatar.h"
#include "rasteravatarmobile/anim/RasterAvatarAnimator.h"
#include "rasteravatarmobile/avatar/AvatarActions.h"
#include "rasteravatarmobile/avatar/AvatarPicture.h"
#include "rasteravatarmobile/avatar/AvatarRefit.h"
#include "rasteravatarmobile/avatar/AvatarSpeech.h"
#include "rasteravatarmobile/avatar/NamePlate.h"
#include "rasteravatarmobile/avatar/SwapBitmaps.h"
#include "rasteravatarmobile/items/RasterContainer.h"

namespace vesko {

/// The on-screen avatar. Its sprite holds, from the bottom: the name plate, the picture, the touch area and the chat
/// bubble. Only a `RasterLoadingAvatar` makes one; beyond `IRasterAvatar`, this class has what the assembly, the
/// animator and a refit need, and hands each job to a collaborator.
class RasterAvatar final : public IRasterAvatar, public AnimatedAvatar, public ItemOwner {
public:
    RasterAvatar();
    ~RasterAvatar() override;

    std::shared_ptr<Sprite> avatar() const override { return _sprite; }
    double x() const override { return _sprite->x(); }
    double y() const override { return _sprite->y(); }
    void setX(double x) override { _sprite->setX(x); }
    void setY(double y) override { _sprite->setY(y); }

    // Assembly, in this order.

    /// Never null.
    std::shared_ptr<User> user() const override { return _user; }
    /// Shows the name plate.
    void setUser(std::shared_ptr<User> user);
    /// Makes the bitmaps, the container, the touch area and the animator.
    void booting(double width, double height);
    void locateAt(int x, int y) { _picture.locateAt(x, y); }
    void addItem(const std::shared_ptr<RasterAvatarItem>& item);
    void addItemAdded();
    void addMotionXML(MotionList motions) { _motions = std::move(motions); }
    void setEffectList(MotionList effects);
    /// After the loader's listeners have heard of the avatar.
    void assemblyFinished() { _refit.resume(); }

    /// Both are null before `booting` and after teardown.
    const std::shared_ptr<RasterContainer>& container() const { return _container; }
    RasterAvatarAnimator* animator() const { return _isTornDown ? nullptr : _animator.get(); }
    void setContainer(std::shared_ptr<RasterContainer> container);
    const MotionList& motionXML() const { return _motions; }
    const MotionList& effectList() const { return _effects; }
    /// Replaces the animator's effects without starting them.
    void addEffect(const MotionList& effects);

    // The picture.

    const PlacedBitmap& bitmap() const override { return _picture.main(); }
    std::vector<const PlacedBitmap*> bitmapList() const { return _picture.bitmapList(); }
    std::shared_ptr<Image> image() const override { return _picture.image(); }
    void setFilter(Filter filter) override { _picture.setFilter(std::move(filter)); }
    void setBitmap(int width, int height);
    /// Moves the main bitmap to the rectangle's corner; it keeps its size and its pixels.
    void resizeBitmap(const Rect& area);
    void adoptPicture(const RasterAvatar& hidden) { _picture.adopt(hidden._picture); }
    /// How far down the items are composited.
    int getContainerOffsetY() const { return _containerOffsetY; }
    void setContainerOffsetY(int offset) { _containerOffsetY = offset; }

    void draw(int offset = RasterAvatarConst::DEFAULT_OFFSET_Y) override;
    void allLoadedFirstRender() override { draw(); }
    void setStanding() override;
    void flip(int side) override;
    void setFrame(std::string_view name, std::optional<int> cell = 0, std::optional<int> x = {},
                  std::optional<int> y = {}) override;
    /// For the next draw only.
    void setAlpha(double alpha) { _nextAlpha = alpha; }
    void reScale(double scaleX, double scaleY, const std::optional<ScaleTransition>& transition = {}) override;
    void drawSide(const SideCell& cell) override;
    void resetBitmap(std::string_view name) override { _picture.resetBitmap(name); }

    /// While on, a ghost of the picture trails the walking avatar.
    bool hyperMode() const { return _hyperMode; }
    void setHyperMode(bool on);
    void updateGhost();

    Sheet getSwapBitmapByName(std::string_view name) const override { return _swapBitmaps.find(name); }
    /// Draws the item of that name from `picture` for a while. False when it already has a replacement.
    bool swapBitmap(std::string_view name, int seconds, Sheet picture);
    void resetSwapBitmap(std::string_view name);
    void resetAllSwapBitmap() { _swapBitmaps.clear(); }

    // Name plate, touch area and bubble.

    void hideShadow() override { _namePlate.setShadowVisible(false); }
    void showShadow() override { _namePlate.setShadowVisible(true); }
    void setLabelVisible(bool visible) override { _namePlate.setLabelVisible(visible); }
    /// Takes the record's id as the avatar's, and shows it on the plate without a clone's suffix.
    void setUserAsset(std::shared_ptr<User> record);
    const std::shared_ptr<User>& userAsset() const { return _userAsset; }
    bool enableClickArea() const override { return _enableClickArea; }
    void setEnableClickArea(bool enabled) override;
    void showChat(std::string_view text, std::uint32_t color = 0) override;
    void setChatBubbleVisible(bool visible);
    /// Above whatever callers have added to the sprite.
    void raiseBubble() { _sprite->addChild(_speech.bubble()); }

    // Walking and emotes.

    using IRasterAvatar::animate;
    void animate(int emote, bool force) override { _actions.animate(emote, force); }
    void startMotion(std::string_view name) override { _actions.startMotion(name); }
    void moveStarted() override { _actions.moveStarted(); }
    void stopped() override { _actions.stopped(); }
    bool isMoving() const override { return _actions.isMoving(); }
    bool playing() const { return _actions.playing(); }
    bool circuling() const override { return _actions.circuling(); }
    void setCirculing(bool on) { _actions.setCirculing(on); }
    AlwaysEffect& alwaysEffect() override { return _alwaysEffect; }
    bool isPlay() const { return false; }
    bool isAnimatable() const { return true; }
    bool testMode() const override { return false; }

    // Refits.

    bool hasItemType(std::string_view type) const override { return _container && _container->itemOfType(type); }
    void addUserAsset(const std::shared_ptr<UserAsset>& item, bool force = false) override;
    void addUserAssetList(const std::vector<std::shared_ptr<UserAsset>>& items) override;
    void removeUserAssetByType(std::string_view type) override { _refit.removeUserAssetByType(type); }
    void resetAvatar(int eyeType = -1, int skinTone = -1) override { _refit.resetAvatar(eyeType, skinTone); }
    /// The avatar's own record; the outfit rules use the service's.
    const DefaultItemSet& defaultSet() const { return _defaultSet; }
    void setDefaultItem(const std::shared_ptr<UserAsset>& record, bool overwrite = false);

    /// Takes another player's avatar off the screen and leaves it inert. Does nothing unless it is loaded.
    void destroyReal(bool destroyItems = true) override;
    void destroyExternal() { destroyReal(); }
    bool isTornDown() const { return _isTornDown; }

private:
    void playEffectSound(std::string_view path) override;
    void onceEffectEnded() override;

    std::shared_ptr<Sprite> _sprite = std::make_shared<Sprite>();
    std::shared_ptr<User> _user;
    std::shared_ptr<User> _userAsset;
    NamePlate _namePlate;
    AvatarPicture _picture{this};
    std::shared_ptr<Image> _clickArea;
    AvatarSpeech _speech{this};

    std::shared_ptr<RasterContainer> _container;
    /// Outlives teardown, which may come from inside one of its own steps.
    std::unique_ptr<RasterAvatarAnimator> _animator;
    AvatarActions _actions{*this};
    AvatarRefit _refit{*this};
    SwapBitmaps _swapBitmaps{this};

    MotionList _motions;
    MotionList _effects;
    AlwaysEffect _alwaysEffect;
    DefaultItemSet _defaultSet;
    std::optional<double> _nextAlpha;
    int _containerOffsetY = 0;
    int _drawOffset = 0;
    bool _hyperMode = false;
    bool _enableClickArea = true;
    bool _isTornDown = false;
};

} // namespace vesko
