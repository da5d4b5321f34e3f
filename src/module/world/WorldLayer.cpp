/*
 * Builds one room at a time and shows it through a window that scrolls sideways. `joinRoom` clears
 * the old room, then delayed steps on `_build` make the symbol, fill the layers and the floor
 * mask, and dispatch ROOM_LOADED. `clearResource` cancels whatever step is pending, so a
 * half-finished build cannot fill a room that was cleared. While the world is active, a frame
 * callback keeps avatars and objects in order of y.
 */
#include "module/world/WorldLayer.h"

#include "display/AssetRegistry.h"
#include "display/DisplayConverter.h"
#include "display/Symbols.h"
#include "display/emberwick/EmberWickManager.h"
#include "module/ui/MainUI.h"
#include "module/world/RoomArt.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Number.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Quad.h"
#include "platform/vg/Clip.h"
#include "rasteravatarmobile/IRasterAvatar.h"
#include "shell/VeskoEngine.h"

namespace vesko {

namespace {

constexpr int WINDOW_WIDTH = LorvaneConfig::SCREEN_WIDTH;
constexpr int WINDOW_HEIGHT = LorvaneConfig::SCREEN_HEIGHT;
/// The heavy steps of a build lie this far apart, so that the cover keeps turning between them.
constexpr double BUILD_STEP = 1;
constexpr double SORT_PERIOD = 1;
constexpr std::uint32_t BLANK_ROOM_COLOR = 0xFFF6E0;

std::shared_ptr<Sprite> makeLayer(std::string name) {
    auto layer = std::make_shared<Sprite>();
    layer->setName(std::move(name));
    return layer;
}

} // namespace

WorldLayer::WorldLayer()
    : _bgLayer(makeLayer("background")),
      _avatarBelowLayer(makeLayer("belowAvatars")),
      _avatarLayer(makeLayer("avatars")),
      _totalWidth(WINDOW_WIDTH) {
    setName("room");
    _bgLayer->setTouchable(false);
    resume();
    setScrollX(0);
    frameClock().addPerFrame(this, &WorldLayer::advanceTime);
}

// The order of these calls is the drawing order: the background at the bottom, the avatars on top.
void WorldLayer::resume() {
    addChild(_bgLayer);
    addChild(_avatarBelowLayer);
    addChild(_avatarLayer);
}

// The members still own the three layers after this, which is why `resume` can put the same ones
// back.
void WorldLayer::logout() {
    clearResource();
    removeChildren();
    removeFromParent();
}

void WorldLayer::joinRoom(const std::string& roomName) {
    VeskoEngine::i().showLoading(true);
    clearResource();
    // The art is looked up now and captured by value, so the delayed step does not depend on
    // `roomName` outliving this call.
    frameClock().delayCall(_build, BUILD_STEP, [this, art = RoomArt::of(roomName)] { prepareRoom(art); });
}

void WorldLayer::prepareRoom(const std::optional<RoomArt>& art) {
    // Null when the room has no art or its symbol cannot be made; either way the next step builds
    // the blank room.
    const auto symbol = art ? makeSymbol<vg::Container>(art->symbol) : nullptr;
    frameClock().delayCall(_build, BUILD_STEP, [this, art, symbol] {
        if (symbol)
            buildRoom(*symbol, art->background);
        else
            buildBlankRoom();
        // Sent a step after the build, so listeners find the new width and floor already set.
        frameClock().delayCall(_build, BUILD_STEP, [] { VeskoEngine::i().dispatchEventWith(EventType::ROOM_LOADED); });
    });
}

void WorldLayer::buildRoom(const vg::Container& symbol, std::string_view background) {
    const auto picture = _bgLayer->addNew<Image>(EmbeddedResource.texture(background));
    _totalWidth = toInt(picture->width());
    if (const auto objects = symbol.childByName<vg::Container>("objectLayer"))
        buildObjects(*objects);
    const auto floor = symbol.childByName("eventLayer");
    _moveBounds = floor ? DisplayConverter::generateBitmapFromNativeSprite(*floor) : Bitmap();
}

// A mask without any floor stops nobody, so the player can walk anywhere in it.
void WorldLayer::buildBlankRoom() {
    _bgLayer->addNew<Quad>(WINDOW_WIDTH, WINDOW_HEIGHT, BLANK_ROOM_COLOR);
    _totalWidth = WINDOW_WIDTH;
    _moveBounds = Bitmap();
}

void WorldLayer::buildObjects(const vg::Container& objectLayer) {
    for (const auto& child : objectLayer.children()) {
        if (!std::dynamic_pointer_cast<vg::Sprite>(child))
            continue;
        // Stopped before the conversion below, so that the clip is converted at its first frame.
        if (const auto clip = std::dynamic_pointer_cast<vg::Clip>(child))
            clip->gotoAndStop(1);
        const auto object = DisplayConverter::generateSprite(*child);
        // Its rectangle must not hide an avatar behind it from a tap.
        object->setTouchable(false);
        // Listed as well as shown, so that `clearResource` can tell the room's objects from the
        // avatars that share their layer.
        _objectList.push_back(object);
        _avatarLayer->addChild(object);
    }
}

void WorldLayer::clearResource() {
    _build.cancelPending();
    DisplayConverter::destroyPanel(_bgLayer);
    _avatarBelowLayer->removeChildren(true);
    for (const auto& object : std::exchange(_objectList, {})) {
        DisplayConverter::destroyPanel(object);
        object->removeFromParent(true);
    }
    // The room's objects are gone by now; what remains, such as avatars, is only detached and not
    // disposed of.
    _avatarLayer->removeChildren();
    EmberWickManager::i().purgeCollection();
}

void WorldLayer::addSprite(std::shared_ptr<DisplayObject> object, std::string_view layer) {
    if (layer == LAYER_TOP)
        MainUI::addToTop(std::move(object));
    else if (layer == LAYER_AVATAR)
        _avatarLayer->addChild(std::move(object));
    else if (layer == LAYER_AVATAR_BELOW)
        _avatarBelowLayer->addChild(std::move(object));
}

void WorldLayer::addAvatar(const IRasterAvatar& avatar, bool centre) {
    addSprite(avatar.avatar(), LAYER_AVATAR);
    if (!centre)
        return;
    setScrollX(avatar.x() - WINDOW_WIDTH / 2.0);
    // The room is as wide as what lies in its background now.
    _totalWidth = toInt(_bgLayer->width());
}

// In a room 200 pixels wider than the window, 250.4 rounds to 250 and is held at 200, while -30
// becomes 0.
void WorldLayer::setScrollX(double offset) {
    offset = roundHalfUp(offset);
    if (offset + WINDOW_WIDTH >= _totalWidth)
        offset = _totalWidth - WINDOW_WIDTH;
    else if (offset < 0)
        offset = 0;
    _scrollX = offset;
    // The clip moves right by the offset and the layer left by as much, so the window stays still
    // on the screen.
    setClipRect(Rect{offset, 0, WINDOW_WIDTH, WINDOW_HEIGHT});
    setX(-offset);
}

MathUtil::BitmapWalk WorldLayer::walkTowards(Point from, Point target) const {
    return _moveBounds ? MathUtil::walkOverBitmap(from.x, from.y, target.x, target.y, *_moveBounds)
                       : MathUtil::BitmapWalk{target};
}

void WorldLayer::sort() {
    _avatarLayer->sortChildren([](const DisplayObject& a, const DisplayObject& b) { return a.y() < b.y(); });
}

void WorldLayer::advanceTime(double seconds) {
    if (!LorvaneConfig::i().WORLD_ACTIVE())
        return;
    // Inactive time is not counted. Frames of 0.6 seconds sort at the second one, at 1.2, and the
    // count restarts from 0 without the spare 0.2.
    _lastTime += seconds;
    if (_lastTime > SORT_PERIOD) {
        sort();
        _lastTime = 0;
    }
}

} // namespace vesko
