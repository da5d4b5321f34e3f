#pragma once

#include "common/util/ObjectStateCapture.h"

namespace vesko::halloween {

/// Makes any display object feel like a button: it casts a shadow, and dips while it is pressed. The effect ends when
/// the object, or anything inside it, is removed.
class DisplayObjectButtonModeController final : public Object {
public:
    /// The object owns its controller from then on.
    static void attach(vg::DisplayObject& object);

    explicit DisplayObjectButtonModeController(vg::DisplayObject& object);

    void onPress();
    /// For a roll-out too. The pressed shadow stays.
    void onRelease();
    void onRemoved();

private:
    Weak<vg::DisplayObject> _object;
    ObjectStateCapture _states;
};

} // namespace vesko::halloween
