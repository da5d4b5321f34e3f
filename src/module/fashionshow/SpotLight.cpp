/*
 * Keeps a fixed set of light beams and lends them to display objects, following each until it is
 * released or leaves its parent. A beam is free when it has no target, and that state decides
 * which beam addSpotLight may take. Every frame, beams whose targets have strayed too far are
 * reassigned, and then all beams are updated. Slow devices get no beams and Android gets no lamp
 * fixtures, yet SPRITE_GENERATED is sent in each case.
 */
#include "module/fashionshow/SpotLight.h"

#include "common/EventType.h"
#include "common/util/Util.h"
#include "display/Symbols.h"
#include "display/UtilM.h"
#include "display/emberwick/EmberWickManager.h"
#include "module/fashionshow/SpotLightDraw.h"
#include "module/world/WorldLayer.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Number.h"
#include "platform/gpu/AnimatedClip.h"
#include "platform/gpu/DisplayEvent.h"
#include "shell/VeskoEngine.h"

#include <cmath>

namespace vesko {
namespace {

constexpr double SIGNAL_DELAY = 1;
constexpr int LAMP_FPS = 60;
/// The frame on which a lamp shines.
constexpr int LAMP_LIT_FRAME = 1;
/// Nothing is nearer than this.
constexpr double FARTHEST = 10000;

/// Where the posing game's spots fall: the front of the stage floor.
constexpr double FLOOR_LEFT = 218;
constexpr double FLOOR_WIDTH = 624;
constexpr double FLOOR_TOP = 550;
constexpr double FLOOR_DEPTH = 60;

void addToRoom(const std::shared_ptr<DisplayObject>& object, std::string_view layer) {
    if (const auto room = VeskoEngine::i().worldLayer())
        room->addSprite(object, layer);
}

} // namespace

SpotLight::SpotLight() {
    if (!Util::isAndroid() && !Util::lowPerformer())
        requestLamps();
    if (!Util::lowPerformer())
        makeBeams();
    // Sent after a delay rather than from within the constructor, so that the creator has time to
    // add its listener.
    frameClock().delayCall(this, SIGNAL_DELAY, [this] { dispatchEvent(EventType::SPRITE_GENERATED); });
}

void SpotLight::requestLamps() {
    _count = BEAM_COUNT;
    const auto art = makeSymbol<vg::Container>("SpotLightMc");
    for (int lamp = 1; lamp <= LAMP_COUNT; ++lamp) {
        const std::string name = "spotlight" + std::to_string(lamp);
        // A lamp that the artwork lacks is skipped and the others are still requested.
        const auto clip = art->childByName<vg::Clip>(name);
        if (!clip)
            continue;
        EmberWickManager::i().getMovieClip(
            clip, name, this,
            [this](std::shared_ptr<AnimatedClip> fixture) {
                // The fixture is a still picture: it is halted and set on its lit frame, and lets
                // touches through to what lies beneath.
                fixture->pause();
                fixture->setCurrentFrame(LAMP_LIT_FRAME);
                fixture->setTouchable(false);
                _lightList.push_back(fixture);
                addToRoom(fixture, WorldLayer::LAYER_AVATAR);
            },
            LAMP_FPS);
    }
}

void SpotLight::makeBeams() {
    _source = std::make_shared<Sprite>();
    _source->setPosition(SOURCE.x, SOURCE.y);
    for (int index = 0; index < BEAM_COUNT; ++index) {
        const auto beam = std::make_shared<SpotLightDraw>();
        beam->setSpotlightSource(_source);
        beam->setVisible(false);
        // The colors repeat when there are more beams than colors: with three colors, the beam at
        // index 3 takes the first again.
        beam->setColor(_colors[index % _colors.size()]);
        _spotlightList.push_back(beam);
        addToRoom(beam, WorldLayer::LAYER_AVATAR_BELOW);
    }
    frameClock().addPerFrame(this, &SpotLight::onEnterFrame);
}

// Returns the beam that now follows the target, or null when the target is null, the device is
// slow or no beam is free.
std::shared_ptr<SpotLightDraw> SpotLight::addSpotLight(const std::shared_ptr<DisplayObject>& target) {
    if (!target || Util::lowPerformer())
        return nullptr;
    const auto beam = getBestSpotLight(*target);
    if (!beam)
        return nullptr;
    beam->setSpotlightTarget(target);
    beam->setVisible(true);
    // Placed at once, so that the beam does not appear at its old place before the next frame.
    beam->setPosition(target->x(), target->y());
    _spotLightToObjectMapping[target.get()] = beam;
    target->addEventListener(DisplayEvent::REMOVED, this, &SpotLight::onTargetRemoved);
    return beam;
}

// Gives the target back only if a beam was following it, and null otherwise, so the result tells
// whether a light went out.
std::shared_ptr<DisplayObject> SpotLight::removeSpotLight(const std::shared_ptr<DisplayObject>& target) {
    if (!target || Util::lowPerformer())
        return nullptr;
    const auto beam = followerOf(target.get());
    if (!beam)
        return nullptr;
    putOut(*beam);
    _spotLightToObjectMapping.erase(target.get());
    return target;
}

// The beams are only hidden and freed; they stay in the list for the next addSpotLight.
void SpotLight::removeAllSpotLight() {
    if (Util::lowPerformer())
        return;
    for (const auto& beam : _spotlightList) {
        if (beam->spotlightTarget())
            putOut(*beam);
    }
    _spotLightToObjectMapping.clear();
}

void SpotLight::onTargetRemoved(Event& event) {
    auto* target = event.currentTargetAs<DisplayObject>();
    if (!target)
        return;
    target->removeEventListener(DisplayEvent::REMOVED, this, &SpotLight::onTargetRemoved);
    // A target taken off the display frees its beam, which would otherwise stay bound to it and be
    // lost to others.
    if (const auto beam = followerOf(target))
        putOut(*beam);
    _spotLightToObjectMapping.erase(target);
}

// Picks the free beam whose source is nearest across, ignoring height. Sources at 100 and 400 and
// a target at 300 give distances of 200 and 100, so the second wins; at equal distances the
// earlier beam in the list does. Null means that every beam is taken.
std::shared_ptr<SpotLightDraw> SpotLight::getBestSpotLight(const DisplayObject& target) const {
    std::shared_ptr<SpotLightDraw> best;
    double nearest = FARTHEST;
    for (const auto& beam : _spotlightList) {
        const DisplayObject* source = beam->spotlightSource();
        if (beam->spotlightTarget() || !source)
            continue;
        const double distance = std::abs(source->x() - target.x());
        if (distance < nearest) {
            nearest = distance;
            best = beam;
        }
    }
    return best;
}

// Each spot is drawn on its own, so two may fall close together. Random values of 0.5 give x = 218
// + 312 = 530 and y = 550 + 30 = 580. The ranges match those drawn by ShowStage::landingArea,
// which therefore accepts these spots as they are. A count of zero or less gives an empty list.
std::vector<Point> SpotLight::getWalkPathList(int count) {
    std::vector<Point> spots;
    for (int spot = 0; spot < count; ++spot) {
        const double x = FLOOR_LEFT + roundHalfUp(chance().random() * FLOOR_WIDTH);
        const double y = FLOOR_TOP + roundHalfUp(chance().random() * FLOOR_DEPTH);
        spots.push_back({x, y});
    }
    return spots;
}

void SpotLight::onEnterFrame(double) {
    // A target that has wandered too far across from its beam's source is handed to the best free beam.
    for (const auto& beam : std::vector(_spotlightList)) {
        const DisplayObject* source = beam->spotlightSource();
        DisplayObject* target = beam->spotlightTarget();
        // A distance of exactly SPOT_DISTANCE_MAX still keeps the beam.
        if (!source || !target || std::abs(target->x() - source->x()) <= SPOT_DISTANCE_MAX)
            continue;
        // An owning pointer is taken before the beam lets go, so the target is still there to be
        // passed on. The beam is freed first because addSpotLight considers free beams only, and
        // this one may be the only one left.
        const auto held = shared(target);
        putOut(*beam);
        addSpotLight(held);
    }
    for (const auto& beam : _spotlightList)
        beam->onEnterFrame();
}

void SpotLight::putOut(SpotLightDraw& beam) {
    beam.setVisible(false);
    beam.clearSpotlightTarget();
}

// A null target would match any free beam, so callers check for null before asking.
std::shared_ptr<SpotLightDraw> SpotLight::followerOf(const DisplayObject* target) const {
    for (const auto& beam : _spotlightList) {
        if (beam->spotlightTarget() == target)
            return beam;
    }
    return nullptr;
}

// Stops the frame updates and drops the beams but leaves the lamps in the room; dispose takes
// those down.
void SpotLight::shutDown() {
    frameClock().removePerFrame(this, &SpotLight::onEnterFrame);
    disposeBeams();
}

void SpotLight::dispose() {
    for (const auto& lamp : _lightList) {
        lamp->removeFromParent();
        UtilM::disposeMovieClip(lamp);
    }
    _lightList.clear();
    disposeBeams();
    Sprite::dispose();
}

void SpotLight::disposeBeams() {
    for (const auto& beam : _spotlightList) {
        beam->removeFromParent();
        beam->dispose();
    }
    // With the list empty, a call of dispose after shutDown finds no beam to dispose of twice.
    _spotlightList.clear();
}

} // namespace vesko
