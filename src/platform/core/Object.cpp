#include "platform/core/Object.h"

namespace vesko {

namespace {

/// Tells an object whose last reference has gone from one that was never shared: both are "expired".
bool isBeingDestroyed(const std::weak_ptr<Object>& reference) {
    const std::weak_ptr<Object> never;
    return reference.expired() && (reference.owner_before(never) || never.owner_before(reference));
}

} // namespace

bool Life::alive() const {
    return _object && !isBeingDestroyed(_object->weak_from_this()) && (!_whole || _whole->alive());
}

std::shared_ptr<Object> Life::pin() const {
    if (!_object || (_whole && !_whole->alive()))
        return nullptr;
    const std::weak_ptr<Object> reference = _object->weak_from_this();
    if (auto own = reference.lock(); own || isBeingDestroyed(reference))
        return own;
    return {_whole ? _whole->pin() : std::shared_ptr<Object>(), _object};
}

Object::Object() : Object(nullptr) {}

Object::Object(const Object* whole) : _life(std::make_shared<Life>(this, whole ? whole->_life : nullptr)) {}

Object::~Object() {
    _life->_object = nullptr;
}

} // namespace vesko
