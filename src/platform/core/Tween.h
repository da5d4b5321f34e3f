#pragma once

#include "platform/core/Easing.h"
#include "platform/core/FrameTask.h"

#include <functional>
#include <vector>

namespace vesko {

/// Moves numeric properties of one target to new values. It reads the start values after its delay, and ends
/// without its completion when it is removed or when its owner or its target is gone.
class Tween final : public FrameTask {
public:
    Tween(Owner owner, Object* target, double seconds, Easing easing);

    bool targets(const Object* target) const { return _target.get() == target; }
    void advance(double seconds) override;

private:
    template <class T>
    friend class TweenOf;

    struct Property {
        std::function<double()> get;
        std::function<void(double)> set;
        double to;
        double from = 0;
    };

    Weak<Object> _target;
    double _duration;
    Easing _easing;
    double _delay = 0;
    double _elapsed = 0;
    bool _started = false;
    bool _rounded = false;
    std::vector<Property> _properties;
    std::function<void()> _onStart;
    std::function<void()> _onUpdate;
    std::function<void()> _onComplete;
};

/// Describes a tween that has just been added to a clock:
///
///     frameClock().tween(this, _card, 0.5, Easing::Out).y(120).alpha(1).onComplete([this] { showName(); });
template <class T>
class TweenOf {
public:
    TweenOf(std::shared_ptr<Tween> tween, T* target) : _tween(std::move(tween)), _target(target) {}

    /// Any property: `get` and `set` are member functions of the target, or lambdas that take it first.
    template <class Get, class Set>
    TweenOf& to(Get get, Set set, double value) {
        _tween->_properties.push_back({[target = _target, get] { return std::invoke(get, *target); },
                                       [target = _target, set](double now) { std::invoke(set, *target, now); }, value});
        return *this;
    }

    /// A plain number that lives as long as the target, such as one of its fields.
    TweenOf& to(double& number, double value) {
        return to([&number](T&) { return number; }, [&number](T&, double now) { number = now; }, value);
    }

    TweenOf& x(double value) { return to(&T::x, &T::setX, value); }
    TweenOf& y(double value) { return to(&T::y, &T::setY, value); }
    TweenOf& moveTo(double toX, double toY) { return x(toX).y(toY); }
    TweenOf& alpha(double value) { return to(&T::alpha, &T::setAlpha, value); }
    TweenOf& scaleX(double value) { return to(&T::scaleX, &T::setScaleX, value); }
    TweenOf& scaleY(double value) { return to(&T::scaleY, &T::setScaleY, value); }
    TweenOf& scale(double value) { return scaleX(value).scaleY(value); }
    TweenOf& width(double value) { return to(&T::width, &T::setWidth, value); }
    TweenOf& height(double value) { return to(&T::height, &T::setHeight, value); }
    TweenOf& rotation(double value) { return to(&T::rotation, &T::setRotation, value); }

    TweenOf& delay(double seconds) { return with(&Tween::_delay, seconds); }
    /// Writes whole numbers only.
    TweenOf& rounded() { return with(&Tween::_rounded, true); }
    TweenOf& onStart(std::function<void()> call) { return with(&Tween::_onStart, std::move(call)); }
    TweenOf& onUpdate(std::function<void()> call) { return with(&Tween::_onUpdate, std::move(call)); }
    TweenOf& onComplete(std::function<void()> call) { return with(&Tween::_onComplete, std::move(call)); }

    operator TaskHandle() const { return TaskHandle(_tween); }

private:
    template <class Value>
    TweenOf& with(Value Tween::*setting, Value value) {
        (*_tween).*setting = std::move(value);
        return *this;
    }

    std::shared_ptr<Tween> _tween;
    T* _target;
};

} // namespace vesko
