#pragma once

#include <cstdint>
#include <memory>

namespace vesko {

class Object;

/// The part of an object that outlives it, so that others can ask whether it is still there.
class Life {
public:
    Life(Object* object, std::shared_ptr<Life> whole) : _object(object), _whole(std::move(whole)) {}

    /// False from the moment that the object, or the whole that it is a part of, starts to be destroyed.
    bool alive() const;
    /// A pointer that keeps the object alive; null once it is gone.
    std::shared_ptr<Object> pin() const;
    /// Changes whenever the pending work of the object, or of its whole, is cancelled.
    std::uint64_t epoch() const { return _epoch + (_whole ? _whole->epoch() : 0); }
    /// Changes whenever the listeners of the object, or of its whole, are dropped.
    std::uint64_t listenerEpoch() const { return _listenerEpoch + (_whole ? _whole->listenerEpoch() : 0); }

private:
    friend class Object;

    Object* _object;
    std::shared_ptr<Life> _whole;
    std::uint64_t _epoch = 0;
    std::uint64_t _listenerEpoch = 0;
};

/// Base of everything that listens, or that owns delayed calls, tweens, timers and loads.
///
/// Objects are normally made with `std::make_shared`, and are then kept alive while one of their callbacks runs.
/// Unlike `weak_from_this`, all of this works from the first line of a constructor.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    /// For a collaborator that is a member of `whole`: its callbacks keep `whole` alive, and its pending work is
    /// cancelled with that of `whole`.
    explicit Object(const Object* whole);
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Ends every delayed call, tween, timer, load and build that names this owner. Listeners stay.
    void cancelPending() { ++_life->_epoch; }
    /// Ends every listener that names this owner, or one of its parts and scopes, on every dispatcher, signal and
    /// connection at once. Pending work stays. Listeners added afterwards are heard as usual.
    void dropListeners() { ++_life->_listenerEpoch; }

    const std::shared_ptr<Life>& life() const { return _life; }

private:
    std::shared_ptr<Life> _life;
};

/// A member that owns some of an object's pending work or listeners, so that this share can be ended alone:
/// `Scope _openings{this};`, and `dispatcher.addEventListener(key, &_openings, [this] { ... })`.
class Scope final : public Object {
public:
    explicit Scope(const Object* whole) : Object(whole) {}
};

/// `shared_from_this` with the caller's own type. Hold `auto self = shared(this);` across a call that may drop the
/// last other reference. Inside the constructor the result points at the object but does not own it.
template <class T>
std::shared_ptr<T> shared(T* object) {
    if (!object)
        return nullptr;
    const auto pin = object->life()->pin();
    return pin ? std::shared_ptr<T>(pin, object) : nullptr;
}

/// A back-pointer: reads as null once its object is gone.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* object) : _life(object ? object->life() : nullptr), _object(object) {}
    template <class U>
    Weak(const std::shared_ptr<U>& object) : Weak(object.get()) {}

    T* get() const { return _life && _life->alive() ? _object : nullptr; }
    std::shared_ptr<T> lock() const {
        const auto pin = _life ? _life->pin() : nullptr;
        return pin ? std::shared_ptr<T>(pin, _object) : nullptr;
    }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = {}; }

private:
    std::shared_ptr<Life> _life;
    T* _object = nullptr;
};

/// Names whom a piece of pending work belongs to. Pass `this`, a `Scope` or a shared pointer.
///
/// Whoever takes work on keeps the `Owner`, and before each callback says `if (auto pin = owner.lock())`.
class Owner {
public:
    Owner() = default;
    Owner(const Object* object) : _life(object ? object->life() : nullptr), _epoch(_life ? _life->epoch() : 0) {}
    Owner(const Object& object) : Owner(&object) {}
    template <class T>
    Owner(const std::shared_ptr<T>& object) : Owner(object.get()) {}

    /// False once the owner is gone or has cancelled its pending work.
    bool waiting() const { return _life && _life->alive() && _life->epoch() == _epoch; }
    /// Keeps the owner alive for the length of a callback; null when it no longer waits.
    std::shared_ptr<Object> lock() const { return waiting() ? _life->pin() : nullptr; }
    bool is(const Object* object) const { return object && _life == object->life(); }

private:
    std::shared_ptr<Life> _life;
    std::uint64_t _epoch = 0;
};

} // namespace vesko
