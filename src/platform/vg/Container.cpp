/*
 * Keeps the child list and each child's `_parent` in step, and tells listeners of arrivals and
 * departures. `addChildAt` takes a child from its former parent before it inserts it;
 * `removeChild` sends `REMOVED` while the child is still in place and only then unlinks it.
 * Listeners may change the tree in between, so both look at `_parent` again after an event.
 * Bounds, hit tests and drawing pass through to the children.
 */
#include "platform/vg/Container.h"

#include <utility>

namespace vesko::vg {
namespace {

void announceArrival(const std::shared_ptr<DisplayObject>& object) {
    const auto* container = dynamic_cast<const Container*>(object.get());
    // Taken first: what a listener adds is announced by that addition.
    auto arrivals = container ? container->descendants() : std::vector<std::shared_ptr<DisplayObject>>{};
    arrivals.insert(arrivals.begin(), object);
    for (const auto& arrival : arrivals) {
        // Asked for each one anew, as an earlier listener may have taken it off the stage.
        if (arrival->stage()) {
            arrival->dispatchEvent(ADDED_TO_STAGE);
        }
    }
}

} // namespace

// Children can outlive the container through other owners, and their raw `_parent` would then
// dangle.
Container::~Container() {
    for (const auto& child : _children) {
        child->_parent = nullptr;
    }
}

std::shared_ptr<DisplayObject> Container::childAt(int index) const {
    return index >= 0 && index < numChildren() ? _children[index] : nullptr;
}

std::shared_ptr<DisplayObject> Container::findChild(std::string_view name) const {
    const auto found = std::ranges::find_if(
        _children, [name](const auto& child) { return child->present() && child->name() == name; });
    return found == _children.end() ? nullptr : *found;
}

bool Container::contains(const DisplayObject* object) const {
    while (object && object != this) {
        object = object->parent();
    }
    return object == this;
}

void Container::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
    const auto* container = dynamic_cast<const Container*>(child.get());
    // Also refuses the container itself, which `contains` counts. A cycle would make the walks up
    // the parents endless.
    if (!child || (container && container->contains(this))) {
        return;
    }
    const auto self = shared(this);
    const bool isReorder = child->_parent == this;
    const auto before = std::ranges::find(_children, child) - _children.begin();
    if (!isReorder) {
        child->removeFromParent();
    }
    // A listener of the removal may have put the child somewhere else.
    if (child->_parent) {
        // A reorder leaves its old place here as well, and so sends no `REMOVED`.
        child->_parent->unlink(*child);
    }
    // Clamped after the unlinking, so a reorder counts places without the child: in [A, B, C],
    // `addChild(A)` passes 3, which becomes 2 and gives [B, C, A].
    const int place = std::clamp(index, 0, numChildren());
    _children.insert(_children.begin() + place, child);
    child->_parent = this;
    if (!isReorder || place != before) {
        noteChange();
    }
    if (!isReorder && child->stage()) {
        announceArrival(child);
    }
}

void Container::removeChild(const DisplayObject* child) {
    const auto found = std::ranges::find(_children, child, &std::shared_ptr<DisplayObject>::get);
    if (found == _children.end()) {
        return;
    }
    const auto self = shared(this);
    // Keeps the child alive for the lines after `unlink`, which drops the container's own pointer.
    const std::shared_ptr<DisplayObject> leaving = *found;
    // A listener may remove the child itself; it must not hear of that again.
    if (!std::exchange(leaving->_isLeaving, true)) {
        leaving->dispatchEvent(REMOVED);
        leaving->_isLeaving = false;
    }
    // False when a listener has already removed the child or moved it elsewhere.
    if (leaving->_parent == this) {
        unlink(*leaving);
        noteChange();
    }
}

void Container::removeChildren() {
    const auto self = shared(this);
    // Walks a copy, since `removeChild` shrinks `_children`. A child that a listener adds
    // meanwhile stays.
    for (const auto& child : std::vector(_children)) {
        removeChild(child.get());
    }
}

void Container::unlink(DisplayObject& child) {
    child._parent = nullptr;
    std::erase_if(_children, [&child](const auto& held) { return held.get() == &child; });
}

std::vector<std::shared_ptr<DisplayObject>> Container::descendants() const {
    std::vector<std::shared_ptr<DisplayObject>> all;
    for (const auto& child : _children) {
        all.push_back(child);
        if (const auto* container = dynamic_cast<const Container*>(child.get())) {
            std::ranges::move(container->descendants(), std::back_inserter(all));
        }
    }
    return all;
}

bool Container::covers(Point point) const {
    return std::ranges::any_of(_children, [point](const auto& child) {
        // There is no inverse when, say, a scale is 0; such a child covers nothing.
        const std::optional<Matrix> intoChild = child->matrix().inverse();
        return child->present() && child->visible() && intoChild && child->covers(intoChild->apply(point));
    });
}

Rect Container::contentBounds(const Matrix& matrix) const {
    Rect all;
    for (const auto& child : _children) {
        if (child->present()) {
            all = all.united(child->boundsThrough(child->matrix().then(matrix)));
        }
    }
    return all;
}

void Container::drawContent(Bitmap& target, const Paint& paint) const {
    for (const auto& child : _children) {
        child->drawAsChild(target, paint);
    }
}

} // namespace vesko::vg
