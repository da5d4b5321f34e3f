#include "widgets/SlotGrid.h"

#include "display/UtilM.h"
#include "platform/bitmap/Bitmap.h"
#include "platform/core/Number.h"
#include "platform/gpu/Button.h"
#include "widgets/Pager.h"
#include "widgets/PanelParts.h"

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
        if (!covered)
            continue;
        auto button = panel.childByName(buttonName(number));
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

void SlotGrid::showPage(const Pager& pager, std::size_t count, const Fill& fill) const {
    Sprite* panel = _panel.get();
    if (!panel)
        return;
    pager.showArrows(*panel, count);
    for (int number = 0; number < pager.pageSize(); ++number) {
        const auto covered = slot(number);
        const auto preview = UtilM::getChild<Sprite>(covered, "mc_preview");
        // A slot never shows the picture of what it held before.
        showCentred(preview, nullptr);
        const auto index = pager.indexOf(number, count);
        show(number, index.has_value());
        if (covered && index)
            fill(*covered, preview, *index);
    }
}

std::string SlotGrid::slotName(int number) {
    return fmt::format("item{}", number);
}

} // namespace vesko
