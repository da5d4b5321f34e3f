/*
 * Pairs the numbered slots of a panel with buttons laid over them and reports a press as the
 * slot's number through one signal. `attach` has to come first, since it stores the panel that
 * `slot` and `show` search. Slot and button belong together by the number in their names alone.
 */
#include "ui/common/SlotGrid.h"

#include "display/UtilM.h"
#include "platform/bitmap/Bitmap.h"
#include "platform/core/Number.h"
#include "platform/gpu/Button.h"
#include "ui/common/PanelParts.h"

#include <fmt/format.h>

namespace vesko {

namespace {

std::string buttonName(int number) {
    return fmt::format("btn_i{}", number);
}

} // namespace

void SlotGrid::attach(Sprite& panel, int count, Point size) {
    _panel = &panel;
    const auto clear = Texture::fromBitmap(Bitmap(toInt(size.x), toInt(size.y)));
    for (int number = 0; number < count; ++number) {
        const auto covered = slot(number);
        // A gap skips its own number only; later slots keep theirs.
        if (!covered)
            continue;
        auto button = panel.childByName(buttonName(number));
        // A button already there keeps its place and merely gains the listener.
        if (!button) {
            button = panel.addNew<Button>(clear);
            button->setName(buttonName(number));
            button->setPosition(covered->x(), covered->y());
        }
        button->addEventListener(DisplayEvent::TRIGGERED, this, [this, number] { pressed.dispatch(number); });
    }
}

std::shared_ptr<Sprite> SlotGrid::slot(int number) const {
    return UtilM::getChild<Sprite>(_panel.get(), slotName(number));
}

void SlotGrid::show(int number, bool visible) const {
    showPart(_panel, slotName(number), visible);
    showPart(_panel, buttonName(number), visible);
}

std::string SlotGrid::slotName(int number) {
    return fmt::format("item{}", number);
}

} // namespace vesko
