/*
 * Rebuilds the map at each start, hangs bouncing markers over the shop and game buttons once the
 * sprite is generated, and joins the room of the button pressed. The listener for the generated
 * sprite is added before the sprite is requested, so that a build that finishes at once is heard
 * too.
 */
#include "module/panel/WorldMap.h"

#include "common/GlobalConst.h"
#include "display/DisplayConverter.h"
#include "display/Symbols.h"
#include "platform/core/FrameClock.h"
#include "platform/gpu/Image.h"
#include "shell/VeskoEngine.h"
#include "widgets/PanelParts.h"

namespace vesko {

namespace {

constexpr double MARKER_GAP = 10;
constexpr double BOUNCE_HEIGHT = 20;
constexpr double BOUNCE_SECONDS = 2;

} // namespace

void WorldMap::start() {
    // A logout takes the map away without any of its buttons having cleared it.
    clear();
    addEventListener(EventType::SPRITE_GENERATED, this, &WorldMap::onBuilt);
    DisplayConverter::reCreateSprite("WorldMapMC", true, this, {this, &WorldMap::onButton});
    setName("worldMap");
}

void WorldMap::onBuilt() {
    removeEventListener(EventType::SPRITE_GENERATED, this, &WorldMap::onBuilt);
    setPosition(0, 0);
    const auto texture = DisplayConverter::generateTexture(*makeSymbol("MarkMC"));
    addMarker("btnShop", texture);
    addMarker("btnGame", texture);
}

void WorldMap::addMarker(std::string_view buttonName, const std::shared_ptr<Texture>& texture) {
    const auto button = childByName(buttonName);
    if (!button)
        return;
    const auto marker = addNew<Sprite>();
    marker->setName("marker");
    // The marker's origin is centred above the button: one at x 100, y 200 and 60 wide puts it at
    // 130, 190. The picture is then shifted so that its bottom centre lies there.
    marker->setPosition(button->x() + button->width() / 2, button->y() - MARKER_GAP);
    const auto picture = marker->addNew<Image>(texture);
    picture->setPosition(-picture->width() / 2, -picture->height());
    // Lets a touch on the marker reach what lies beneath it.
    picture->setTouchable(false);
    bounce(*marker, -BOUNCE_HEIGHT);
}

void WorldMap::bounce(Sprite& marker, double by) {
    // Each leg starts the opposite one when it ends, as from 190 up to 170 and back, until `clear`
    // cancels it. The marker is held by reference and must outlive the tween.
    frameClock().tween(this, &marker, BOUNCE_SECONDS).y(marker.y() + by).onComplete([this, &marker, by] {
        bounce(marker, -by);
    });
}

void WorldMap::onButton(Event& event) {
    const std::string name = pressedName(event);
    // This button leaves the map open, while a name not matched below still closes it.
    if (name == "btnLorvane")
        return;
    IVeskoEngine& engine = VeskoEngine::i();
    engine.hideDialog(false);
    if (name == "btnGame")
        engine.joinRoom(GlobalConst::ROOM_GAMECENTER);
    else if (name == "btnShop")
        engine.joinRoom(GlobalConst::ROOM_SHOP);
    clear();
}

void WorldMap::clear() {
    // The tweens refer to the markers, so they are cancelled before the panel is destroyed.
    cancelPending();
    DisplayConverter::destroyPanel(this);
}

} // namespace vesko
