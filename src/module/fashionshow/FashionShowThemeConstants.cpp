/*
 * Reads and writes the theme through the shared `instance` of the class, so callers need no object
 * of it.
 */
#include "module/fashionshow/FashionShowThemeConstants.h"

#include "platform/core/Services.h"

namespace vesko {

int FashionShowThemeConstants::themeSelected() {
    return instance<FashionShowThemeConstants>()._themeSelected;
}

void FashionShowThemeConstants::setThemeSelected(int theme) {
    instance<FashionShowThemeConstants>()._themeSelected = theme;
}

} // namespace vesko
