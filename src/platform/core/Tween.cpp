#include "platform/core/Tween.h"

#include "platform/core/Number.h"

namespace vesko {

Tween::Tween(Owner owner, Object* target, double seconds, Easing easing)
    : FrameTask(std::move(owner)), _target(target), _duration(seconds > 0 ? seconds : 0), _easing(easing) {}

void Tween::advance(double seconds) {
    const auto target = _target.lock();
    if (!target) {
        end();
        return;
    }

    _elapsed += seconds;
    const double time = _elapsed - _delay;
    if (time < -SLACK)
        return;

    if (!_started) {
        _started = true;
        if (_onStart)
            _onStart();
        if (!active())
            return;
        for (Property& property : _properties)
            property.from = property.get();
    }

    const bool finished = !(time < _duration - SLACK);
    const double share = finished ? 1 : ease(_easing, time / _duration);
    for (const Property& property : _properties) {
        const double value = finished ? property.to : property.from + (property.to - property.from) * share;
        property.set(_rounded ? roundHalfUp(value) : value);
    }
    if (_onUpdate && active())
        _onUpdate();

    if (finished && active()) {
        end();
        if (_onComplete)
            _onComplete();
    }
}

} // namespace vesko
