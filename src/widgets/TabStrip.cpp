#include "widgets/TabStrip.h"

#include "display/ButtonConverter.h"
#include "display/Symbols.h"

#include <fmt/format.h>

#include <utility>

namespace vesko {

TabStrip::TabStrip(std::string_view symbol, std::span<const std::string_view> values) {
    setName(std::string(symbol));
    const auto art = makeSymbol<vg::Sprite>(symbol);
    for (std::size_t index = 0; index < values.size(); ++index)
        addTab(*art, fmt::format("btn{}", index), values[index]);
}

void TabStrip::setSelected(std::string_view value) {
    if (std::ranges::find(_tabs, value, &Tab::value) == _tabs.end())
        return;
    _selected = value;
    for (const Tab& tab : _tabs)
        tab.button->setIsOn(tab.value == _selected);
    dispatchEvent(CHANGE);
}

void TabStrip::shutDown() {
    for (const Tab& tab : std::exchange(_tabs, {})) {
        tab.button->upTexture()->dispose();
        tab.button->downTexture()->dispose();
    }
    removeChildren(true);
    dispose();
    removeFromParent();
}

std::shared_ptr<TabButton> TabStrip::addTab(const vg::Sprite& art, const std::string& buttonName,
                                            std::string_view value) {
    const auto source = std::dynamic_pointer_cast<vg::Button>(art.childByName(buttonName));
    if (!source)
        return nullptr;

    const auto button = ButtonConverter::convertTabButton(*source);
    button->setName(buttonName);
    button->setPosition(source->x(), source->y());
    button->addEventListener(DisplayEvent::TRIGGERED, this, [this, value = std::string(value)] { setSelected(value); });
    if (_tabs.empty()) {
        button->setIsOn(true);
        _selected = value;
    }
    _tabs.push_back({button, std::string(value)});
    addChild(button);
    return button;
}

} // namespace vesko
