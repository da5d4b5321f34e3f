#pragma once

#include "platform/gpu/DisplayObject.h"

#include <functional>

namespace vesko {

/// Makes `control` act as soon as a finger lands on it, and keeps that touch from becoming a walk in the room.
inline void actOnPress(DisplayObject& control, Object* owner, std::function<void()> act) {
    control.addEventListener(DisplayEvent::TOUCH, owner, [act = std::move(act)](Event& event, const Touch& touch) {
        if (!touch.began())
            return;
        event.stopPropagation();
        act();
    });
}

} // namespace vesko
