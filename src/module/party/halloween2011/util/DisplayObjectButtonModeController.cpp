/*
 * Ties a display object's pointer events to the press helpers in Util. The state captured at
 * construction is the base for each press and release, so a release returns the object to its
 * captured position.
 */
#include "module/party/halloween2011/util/DisplayObjectButtonModeController.h"

#include "module/party/halloween2011/util/Util.h"
#include "platform/vg/Stage.h"

namespace vesko::halloween {

void DisplayObjectButtonModeController::attach(vg::DisplayObject& object) {
    const auto controller = std::make_shared<DisplayObjectButtonModeController>(object);
    // This listener is what keeps the controller alive.
    object.addEventListener(vg::REMOVED, controller.get(), [controller] { controller->onRemoved(); });
}

DisplayObjectButtonModeController::DisplayObjectButtonModeController(vg::DisplayObject& object) : _object(&object) {
    object.addEventListener(vg::POINTER_DOWN, this, &DisplayObjectButtonModeController::onPress);
    object.addEventListener(vg::ROLL_OUT, this, &DisplayObjectButtonModeController::onRelease);
    object.addEventListener(vg::POINTER_UP, this, &DisplayObjectButtonModeController::onRelease);
    object.addEventListener(vg::REMOVED, this, &DisplayObjectButtonModeController::onRemoved);

    // The container then takes the pointer as a whole, and its children are not pressed
    // separately.
    if (auto* container = dynamic_cast<vg::Container*>(&object))
        container->setPointerChildren(false);
    // The shadow has to be set before the capture, so that the captured filters hold it and a
    // press can swap it for the pressed one.
    object.setFilters({Util::NORMAL_SHADOW});
    _states.capture(object);
}

void DisplayObjectButtonModeController::onPress() {
    vg::DisplayObject* object = _object.get();
    ObjectStateCapture::State* state = object ? _states.getState(*object) : nullptr;
    if (state)
        Util::pressDown(*state, *object);
}

void DisplayObjectButtonModeController::onRelease() {
    vg::DisplayObject* object = _object.get();
    if (const ObjectStateCapture::State* state = object ? _states.getState(*object) : nullptr)
        Util::pressUp(*state, *object);
}

void DisplayObjectButtonModeController::onRemoved() {
    _states.clearAll();
    // The member is emptied first, so a second call finds null and stops. This also takes off the
    // listener from attach that holds the shared pointer, so touch no member after it.
    if (vg::DisplayObject* object = std::exchange(_object, {}).get())
        object->removeEventListeners(this);
}

} // namespace vesko::halloween
