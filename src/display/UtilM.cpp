/*
 * Works on display objects through weak pointers: detaching, one shared switch for the look and
 * touch of buttons, and the teardown of clips.
 */
#include "display/UtilM.h"

namespace vesko {
namespace {

void setEnabledLook(DisplayObject* object, bool enabled) {
    if (object) {
        object->setFilter(ColorMatrixFilter::saturation(enabled ? 1 : -1));
        object->setTouchable(enabled);
    }
}

} // namespace

void UtilM::safeRemove(Weak<DisplayObject> object) {
    // The lock holds the object through the call, as its parent may have held the last reference.
    if (const auto held = object.lock()) {
        held->removeFromParent();
    }
}

void UtilM::disableButton(Weak<DisplayObject> object) {
    setEnabledLook(object.get(), false);
}

void UtilM::enableButton(Weak<DisplayObject> object) {
    setEnabledLook(object.get(), true);
}

void UtilM::disposeMovieClip(Weak<AnimatedClip> clip) {
    const auto held = clip.lock();
    if (!held) {
        return;
    }
    held->stop();
    // The textures are reached through the clip, so it is disposed only after them.
    for (int frame = 0; frame < held->numFrames(); ++frame) {
        if (const auto texture = held->frameTexture(frame)) {
            texture->disposeWithBase();
        }
    }
    held->dispose();
}

} // namespace vesko
