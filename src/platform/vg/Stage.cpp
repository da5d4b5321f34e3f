/*
 * Runs a live tree: it moves the clips on, tells listeners about each frame, and turns pointer
 * positions into events for the object under them. Each pointer call first finds its target and
 * sends the roll-outs, then updates the pressed look, then dispatches its own event. Listeners may
 * change the tree at any time, so the stage and the target are held by shared pointers meanwhile.
 */
#include "platform/vg/Stage.h"

#include "platform/vg/Button.h"
#include "platform/vg/Clip.h"

namespace vesko::vg {
namespace {

/// `isHit` without a target is artwork, which counts for the nearest sprite around it.
struct Pick {
    bool isHit = false;
    DisplayObject* target = nullptr;
};

// Searches depth first with the point in the parent's space. An object whose matrix has no
// inverse, such as one scaled to 0, cannot be hit.
Pick pick(DisplayObject& object, Point inParent) {
    const std::optional<Matrix> intoObject = object.matrix().inverse();
    if (!object.present() || !object.visible() || !intoObject) {
        return {};
    }
    const Point point = intoObject->apply(inParent);
    const bool isPickable = dynamic_cast<Sprite*>(&object) || dynamic_cast<Button*>(&object);
    // An object that is neither sprite nor button counts as hit whatever its `pointerEnabled`
    // says, but names no target.
    const Pick itself{!isPickable || object.pointerEnabled(), isPickable ? &object : nullptr};

    const auto* container = dynamic_cast<Container*>(&object);
    if (!container || !container->pointerChildren()) {
        return itself.isHit && object.covers(point) ? itself : Pick{};
    }
    // Goes from the last child to the first, so that the topmost one wins.
    for (auto child = container->children().rbegin(); child != container->children().rend(); ++child) {
        const Pick found = pick(**child, point);
        if (found.target) {
            return found;
        }
        // Artwork was hit, so this object answers for it. A sprite with the pointer disabled does
        // not, and the search goes on with the children beneath.
        if (found.isHit && itself.isHit) {
            return itself;
        }
    }
    return {};
}

bool holds(const DisplayObject* outer, const DisplayObject* inner) {
    const auto* container = dynamic_cast<const Container*>(outer);
    return outer == inner || (container && container->contains(inner));
}

void showPressed(DisplayObject* object, bool down) {
    if (auto* button = dynamic_cast<Button*>(object)) {
        button->setDown(down);
    }
}

} // namespace

void Stage::advanceFrame() {
    const auto self = shared(this);
    // A snapshot, so listeners can add and remove objects during the loops. Removed ones are
    // skipped by the `contains` checks, and new ones wait for the next frame.
    const std::vector<std::shared_ptr<DisplayObject>> objects = descendants();
    for (const auto& object : objects) {
        auto* clip = dynamic_cast<Clip*>(object.get());
        if (clip && contains(clip)) {
            clip->advanceFrame();
        }
    }
    dispatchEvent(ENTER_FRAME);
    for (const auto& object : objects) {
        if (object->hasEventListener(ENTER_FRAME) && contains(object.get())) {
            object->dispatchEvent(ENTER_FRAME);
        }
    }
}

void Stage::pointerDown(Point point) {
    const auto self = shared(this);
    const auto target = followPointer(point);
    // Releases a button that is still held down from an earlier press without a release.
    showPressed(_pressed.get(), false);
    _pressed = target;
    showPressed(target.get(), true);
    target->dispatchEvent(POINTER_DOWN, point);
}

void Stage::pointerMove(Point point) {
    const auto self = shared(this);
    const auto target = followPointer(point);
    // A pressed button looks down just while the pointer is over it, and goes down again when the
    // pointer returns.
    showPressed(_pressed.get(), _pressed.get() == target.get());
    target->dispatchEvent(POINTER_MOVE, point);
}

void Stage::pointerUp(Point point) {
    const auto self = shared(this);
    const auto target = followPointer(point);
    // Compared before `_pressed` is reset. The target is never null, so a release without a press
    // is no click.
    const bool isClick = _pressed.get() == target.get();
    showPressed(_pressed.get(), false);
    _pressed.reset();
    target->dispatchEvent(POINTER_UP, point);
    if (isClick) {
        target->dispatchEvent(CLICK, point);
    }
}

std::shared_ptr<DisplayObject> Stage::followPointer(Point point) {
    DisplayObject* found = pick(*this, point).target;
    const std::shared_ptr<DisplayObject> target = shared(found ? found : this);
    std::shared_ptr<DisplayObject> left = _underPointer.lock();
    _underPointer = target;
    // Climbs from the old target until an object holds the new one. From a button in one panel to
    // a second panel, the button and the first panel get the event, but their common parent does
    // not.
    for (; left && !holds(left.get(), target.get()); left = shared(left->parent())) {
        left->dispatchEvent(ROLL_OUT, point);
    }
    return target;
}

} // namespace vesko::vg
