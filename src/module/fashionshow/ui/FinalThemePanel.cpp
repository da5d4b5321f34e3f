/*
 * Builds the panel without a button handler, and finds its status text by name at each call.
 */
#include "module/fashionshow/ui/FinalThemePanel.h"

#include "platform/gpu/TextField.h"
#include "shell/BuildPanel.h"

namespace vesko {

FinalThemePanel::FinalThemePanel() {
    buildPanel("FinalThemePanelMC", *this);
}

std::shared_ptr<TextField> FinalThemePanel::statusText() const {
    return childAs<TextField>("statusText");
}

} // namespace vesko
