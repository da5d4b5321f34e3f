#pragma once

#include "platform/core/Signal.h"
#include "platform/gpu/Sprite.h"

#include <functional>

namespace vesko {

class Pager;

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

    /// Draws the pager's page of a list of `count`: the arrows, and each slot with its picture holder "mc_preview"
    /// emptied, shown exactly when the list reaches it. `fill` is then called for each slot shown, with its holder and
    /// the index in the list.
    using Fill = std::function<void(Sprite& slot, const std::shared_ptr<Sprite>& preview, std::size_t index)>;
    void showPage(const Pager& pager, std::size_t count, const Fill& fill) const;

    static std::string slotName(int number);

private:
    Weak<Sprite> _panel;
};

} // namespace vesko
