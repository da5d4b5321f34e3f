#include "platform/gpu/Stage.h"

#include <utility>

namespace vesko {

void Stage::touch(int id, TouchPhase phase, Point position) {
    if (phase == TouchPhase::Began) {
        // The end of this finger's last touch got lost; what it had pressed must not stay pressed.
        if (const auto lost = _fingers.extract(id)) {
            const Finger& last = lost.mapped();
            deliver({.id = id, .phase = TouchPhase::Ended, .position = last.position, .cancelled = true}, last.target);
        }
        _fingers[id] = {hitTest(position), position};
    }
    const auto finger = _fingers.find(id);
    if (finger == _fingers.end())
        return;

    finger->second.position = position;
    const Weak<DisplayObject> target = finger->second.target;
    if (phase == TouchPhase::Ended)
        _fingers.erase(finger);
    deliver({.id = id, .phase = phase, .position = position}, target);
}

void Stage::cancelTouches() {
    for (const auto& [id, finger] : std::exchange(_fingers, {}))
        deliver({.id = id, .phase = TouchPhase::Ended, .position = finger.position, .cancelled = true}, finger.target);
}

DisplayObject* Stage::hitTest(Point point) {
    DisplayObject* hit = Sprite::hitTest(point);
    return hit ? hit : this;
}

void Stage::deliver(Touch touch, const Weak<DisplayObject>& target) {
    // Whoever heard the touch begin on the stage must hear it end, even when its target has been taken away.
    touch.target = contains(target.get()) ? target.get() : this;
    touch.target->dispatchEvent(DisplayEvent::TOUCH, touch);
}

} // namespace vesko
