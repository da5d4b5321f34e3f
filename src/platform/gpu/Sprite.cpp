/*
 * Keeps an ordered list of children, draws it from first to last and searches it for touches from
 * last to first. Adding and removing send events whose listeners may change the same lists, so
 * these methods hold shared pointers, loop over copies and look at the parent again after each
 * event. A child's parent pointer and its place in the list are changed together, before an
 * arrival is announced but after a departure is.
 */
#include "platform/gpu/Sprite.h"

#include "platform/gpu/Renderer.h"

#include <algorithm>
#include <ranges>

namespace vesko {

void Sprite::addChild(std::shared_ptr<DisplayObject> child) {
    addChildAt(std::move(child), numChildren());
}

void Sprite::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
    // Taking in itself or a sprite that it lies in would close the tree into a ring.
    if (!child || isWithin(*child))
        return;
    if (child->parent() == this) {
        // A child that is already here only changes its place and hears no event.
        setChildIndex(child.get(), index);
        return;
    }

    // Keeps this sprite alive while listeners run, even if one of them drops the last other
    // reference.
    const auto self = shared(this);
    child->removeFromParent();
    // A listener of the removal has found the child a place already.
    if (child->parent())
        return;
    child->_parent = this;
    // The index is clamped only now, because the removal and its listeners may have changed the
    // number of children.
    _children.insert(_children.begin() + std::clamp(index, 0, numChildren()), child);
    DrawnChanges::note();
    if (stage())
        announceStageChange(child, true);
}

void Sprite::removeChild(const DisplayObject* child, bool dispose) {
    removeChildAt(childIndex(child), dispose);
}

std::shared_ptr<DisplayObject> Sprite::removeChildAt(int index, bool dispose) {
    const auto child = childAt(index);
    if (!child)
        return nullptr;

    const auto self = shared(this);
    // A listener may remove the child itself; it must not hear of that again.
    if (!child->_leaving) {
        child->_leaving = true;
        const bool wasOnStage = child->stage() != nullptr;
        // The child is still in the list and still has its parent while it hears this.
        child->dispatchEvent(DisplayEvent::REMOVED);
        // A listener may have moved the child to another parent on the stage. It has then heard of
        // its arrival there, and a late farewell would contradict that.
        const bool putBack = child->parent() != this && child->stage();
        if (wasOnStage && !putBack)
            announceStageChange(child, false);
        child->_leaving = false;
    }
    // Nothing is erased when a listener has taken the child out already; its parent may be a new
    // one by now and must not be reset.
    if (std::erase(_children, child) > 0) {
        child->_parent.reset();
        DrawnChanges::note();
    }
    if (dispose)
        child->dispose();
    return child;
}

void Sprite::removeChildren(bool dispose) {
    const auto self = shared(this);
    // Removal changes the list, so the loop runs over a copy. A child that a listener has removed
    // meanwhile has index -1, and its turn does nothing.
    for (const auto& child : Children(_children))
        removeChild(child, dispose);
}

std::shared_ptr<DisplayObject> Sprite::childAt(int index) const {
    return index >= 0 && index < numChildren() ? _children[index] : nullptr;
}

std::shared_ptr<DisplayObject> Sprite::childByName(std::string_view name) const {
    const auto found = std::ranges::find(_children, name, &DisplayObject::name);
    return found == _children.end() ? nullptr : *found;
}

int Sprite::childIndex(const DisplayObject* child) const {
    const auto found = std::ranges::find_if(_children, [child](const auto& own) { return own.get() == child; });
    return found == _children.end() ? -1 : static_cast<int>(found - _children.begin());
}

void Sprite::setChildIndex(const DisplayObject* child, int index) {
    const int from = childIndex(child);
    if (from < 0)
        return;
    auto moved = std::move(_children[from]);
    _children.erase(_children.begin() + from);
    // The index counts places after the child has been taken out: in A, B, C, moving A to 2 gives
    // B, C, A, and so does any higher index.
    const int to = std::clamp(index, 0, numChildren());
    _children.insert(_children.begin() + to, std::move(moved));
    if (to != from)
        DrawnChanges::note();
}

void Sprite::sortChildren(const std::function<bool(const DisplayObject&, const DisplayObject&)>& isBehind) {
    const auto inOrder = [&](const auto& one, const auto& other) { return isBehind(*one, *other); };
    // Sorting what is in order already changes nothing on the screen.
    if (!std::ranges::is_sorted(_children, inOrder)) {
        std::ranges::stable_sort(_children, inOrder);
        DrawnChanges::note();
    }
}

Rect Sprite::boundsThrough(const Matrix& matrix) const {
    Rect all;
    for (const auto& child : _children) {
        const Rect box = child->boundsThrough(child->transform().then(matrix));
        all = all.united(box);
    }
    if (_clipRect)
        all = all.intersection(matrix.bounds(*_clipRect));
    // With nothing to cover, the bounds are still placed at the sprite's own origin, seen through
    // the matrix.
    return all.empty() ? matrix.bounds({}) : all;
}

DisplayObject* Sprite::hitTest(Point point) {
    if (!visible() || !touchable() || (_clipRect && !_clipRect->contains(point)))
        return nullptr;
    for (const auto& child : _children | std::views::reverse) {
        // The point goes into the child's own space. A transform without an inverse, such as a
        // scale of 0, makes the child impossible to hit.
        const auto inward = child->transform().inverse();
        if (DisplayObject* hit = inward ? child->hitTest(inward->apply(point)) : nullptr)
            return hit;
    }
    return _catchesTouches && localBounds().contains(point) ? this : nullptr;
}

void Sprite::dispose() {
    for (const auto& child : Children(_children))
        child->dispose();
    DisplayObject::dispose();
}

void Sprite::draw(Renderer& renderer) {
    if (_clipRect)
        renderer.clipTo(*_clipRect);
    for (const auto& child : _children)
        renderer.drawObject(*child);
}

void Sprite::announceStageChange(const std::shared_ptr<DisplayObject>& object, bool onStage) {
    // Children that a listener adds hear of the stage when they are added, so the list is taken first.
    const auto* sprite = dynamic_cast<const Sprite*>(object.get());
    const Children inside = sprite ? sprite->_children : Children();

    object->onStageChanged(onStage);
    object->dispatchEvent(onStage ? DisplayEvent::ADDED_TO_STAGE : DisplayEvent::REMOVED_FROM_STAGE);
    for (const auto& child : inside) {
        // A child that a listener has moved away is skipped, since it no longer shares this
        // sprite's place on or off the stage.
        if (child->parent() == sprite)
            announceStageChange(child, onStage);
    }
}

} // namespace vesko
