/*
 * Snapshots of display objects are kept in a map keyed by object name, and reverting looks the
 * name up and writes the stored properties back through the setters. A state holds its object and
 * its parent weakly, so an object that is gone is skipped instead of being kept alive. Restoring a
 * snapshot and setting shared values on a whole set both end in `apply`, which leaves alone a
 * property that has no value. Capture has to come before revert: a name without a state is
 * ignored.
 */
#include "common/util/ObjectStateCapture.h"

#include "platform/core/Services.h"

namespace vesko {

namespace {

struct NamedSets {
    std::map<std::string, ObjectStateCapture> byName;
};

// The scales are set after height and width, so they have the last word if a size setter changes
// the scale too.
void apply(const ObjectStateCapture::Values& values, vg::DisplayObject& object) {
    const auto set = [&](const auto& value, auto setter) {
        if (value)
            (object.*setter)(*value);
    };
    set(values.x, &vg::DisplayObject::setX);
    set(values.y, &vg::DisplayObject::setY);
    set(values.height, &vg::DisplayObject::setHeight);
    set(values.width, &vg::DisplayObject::setWidth);
    set(values.alpha, &vg::DisplayObject::setAlpha);
    set(values.scaleX, &vg::DisplayObject::setScaleX);
    set(values.scaleY, &vg::DisplayObject::setScaleY);
    set(values.visible, &vg::DisplayObject::setVisible);
    set(values.filters, &vg::DisplayObject::setFilters);
}

} // namespace

// A set made here is default-constructed, so reverting it does not put objects back into their
// parents.
ObjectStateCapture& ObjectStateCapture::getObject(const std::string& setName) {
    return instance<NamedSets>().byName[setName];
}

ObjectStateCapture::State& ObjectStateCapture::capture(vg::DisplayObject& object, bool captureVisible) {
    return _states[object.name()] = {
               .x = object.x(),
               .y = object.y(),
               .height = object.height(),
               .width = object.width(),
               .alpha = object.alpha(),
               .scaleX = object.scaleX(),
               .scaleY = object.scaleY(),
               .visible = object.visible(),
               .captureVisible = captureVisible,
               .displayObject = &object,
               .filters = object.filters(),
               .parent = object.parent(),
           };
}

void ObjectStateCapture::captureAll(const std::vector<std::shared_ptr<vg::DisplayObject>>& objects) {
    for (const auto& object : objects) {
        if (object)
            capture(*object);
    }
}

void ObjectStateCapture::captureOverride(vg::DisplayObject& object, const Values& values) {
    // This refers to the entry in the map, so the lines below edit what is stored. With x at 40
    // and values of {.x = 10}, x becomes 10 and the other properties keep their captured values.
    State& state = capture(object);
    state.x = values.x.value_or(state.x);
    state.y = values.y.value_or(state.y);
    state.height = values.height.value_or(state.height);
    state.width = values.width.value_or(state.width);
    state.alpha = values.alpha.value_or(state.alpha);
    state.scaleX = values.scaleX.value_or(state.scaleX);
    state.scaleY = values.scaleY.value_or(state.scaleY);
    state.visible = values.visible.value_or(state.visible);
    state.filters = values.filters.value_or(state.filters);
}

ObjectStateCapture::State* ObjectStateCapture::getState(const vg::DisplayObject& named) {
    const auto found = _states.find(named.name());
    return found == _states.end() ? nullptr : &found->second;
}

void ObjectStateCapture::revert(const vg::DisplayObject& named) {
    if (const State* state = getState(named))
        restore(*state);
}

void ObjectStateCapture::revertAll() {
    // A copy: whoever hears an object change its parent may forget states.
    for (const auto& [name, state] : std::map(_states))
        restore(state);
}

void ObjectStateCapture::applyAll(const Values& values) {
    for (const auto& [name, state] : _states) {
        if (vg::DisplayObject* object = state.displayObject.get())
            apply(values, *object);
    }
}

void ObjectStateCapture::restore(const State& state) const {
    const auto object = state.displayObject.lock();
    if (!object)
        return;
    // An empty optional makes `apply` skip `visible`. The other properties are passed filled in,
    // so a captured empty filter list clears filters that were added since.
    const auto visible = state.captureVisible ? std::optional(state.visible) : std::nullopt;
    apply(
        {state.x, state.y, state.height, state.width, state.alpha, state.scaleX, state.scaleY, visible, state.filters},
        *object);
    // When the parent is gone, the object still gets its properties back but is not attached
    // anywhere.
    if (const auto parent = state.parent.lock(); parent && _addItemsBackToParent)
        parent->addChild(object);
}

} // namespace vesko
