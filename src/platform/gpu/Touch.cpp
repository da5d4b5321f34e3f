/*
 * A touch without a target is on nothing; otherwise `isWithin` decides.
 */
#include "platform/gpu/Touch.h"

#include "platform/gpu/DisplayObject.h"

namespace vesko {

bool Touch::isOn(const DisplayObject& object) const {
    return target && target->isWithin(object);
}

} // namespace vesko
