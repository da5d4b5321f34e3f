#include "widgets/Pager.h"

#include "widgets/PanelParts.h"

namespace vesko {

std::optional<std::size_t> Pager::indexOf(int slot, std::size_t count) const {
    const std::size_t index = _topIndex + static_cast<std::size_t>(slot);
    return index < count ? std::optional(index) : std::nullopt;
}

bool Pager::turn(std::string_view buttonName, std::size_t count) {
    if (buttonName == PREVIOUS && hasPrevious())
        _topIndex -= _pageSize;
    else if (buttonName == NEXT && hasNext(count))
        _topIndex += _pageSize;
    else
        return false;
    return true;
}

void Pager::showArrows(Sprite& panel, std::size_t count) const {
    showPart(&panel, PREVIOUS, hasPrevious());
    showPart(&panel, NEXT, hasNext(count));
}

} // namespace vesko
