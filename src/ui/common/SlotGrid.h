#pragma once

#include "platform/core/Signal.h"
#include "platform/gpu/Sprite.h"

namespace vesko {

/// The slots "item0", "item1", ... of a built panel, each under an unseen button "btn_i0", "btn_i1", ...
class SlotGrid final : public Object {
public:
    /// A member of the screen `whole`.
    explicit SlotGrid(const Object* whole) : Object(whole) {}

    /// Lays a button of `size` over each slot, unless the panel has a part of that button's name.
    void attach(Sprite& panel, int count, Point size);

    /// With the slot's number.
    Signal<int> pressed;

    /// Null before `attach`, and for a slot that the panel lacks.
    std::shared_ptr<Sprite> slot(int number) const;
    /// Shows or hides a slot together with its button.
    void show(int number, bool visible) const;

    static std::string slotName(int number);

private:
    Weak<Sprite> _panel;
};

} // namespace vesko
