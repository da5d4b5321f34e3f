#pragma once

#include "platform/vg/DisplayObject.h"

namespace vesko::vg {

/// A two-state button. Its states are not its children: each lies untransformed in the button's own space.
class Button final : public DisplayObject {
public:
    Button(std::shared_ptr<DisplayObject> upState, std::shared_ptr<DisplayObject> downState)
        : _upState(std::move(upState)), _downState(std::move(downState)) {}

    const std::shared_ptr<DisplayObject>& upState() const { return _upState; }
    /// Null when the button looks the same while it is pressed.
    const std::shared_ptr<DisplayObject>& downState() const { return _downState; }

    bool isDown() const { return _isDown; }
    void setDown(bool down) { change(_isDown, down); }

private:
    const DisplayObject& shownState() const { return _isDown && _downState ? *_downState : *_upState; }
    Rect contentBounds(const Matrix& matrix) const override { return shownState().boundsThrough(matrix); }
    void drawContent(Bitmap& target, const Paint& paint) const override { shownState().drawAsChild(target, paint); }

    std::shared_ptr<DisplayObject> _upState;
    std::shared_ptr<DisplayObject> _downState;
    bool _isDown = false;
};

} // namespace vesko::vg
