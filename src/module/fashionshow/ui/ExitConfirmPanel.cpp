/*
 * Builds the panel with one handler for its buttons, which tells them apart by name; a button of
 * another name sends nothing.
 */
#include "module/fashionshow/ui/ExitConfirmPanel.h"

#include "shell/BuildPanel.h"

namespace vesko {

ExitConfirmPanel::ExitConfirmPanel() {
    buildPanel("DefaultConfirmHostFashionShow", *this, {this, &ExitConfirmPanel::onButton});
}

void ExitConfirmPanel::onButton(Event& event) {
    const auto* button = event.currentTargetAs<DisplayObject>();
    if (!button)
        return;
    if (button->name() == "_yesButton")
        dispatchEvent(YES);
    else if (button->name() == "_noButton")
        dispatchEvent(NO);
}

} // namespace vesko
