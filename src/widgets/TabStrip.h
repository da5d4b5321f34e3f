#pragma once

#include "platform/gpu/Sprite.h"

#include <span>

namespace vesko {

class TabButton;

namespace vg {
class Sprite;
}

/// A row of tabs made from the two-state buttons of a vector symbol. Each tab stands for a value, and one is on.
class TabStrip : public Sprite {
public:
    /// Sent at every press, also on the tab that is on already.
    static constexpr EventKey<> CHANGE{"change"};

    /// The symbol's buttons "btn0", "btn1", ... stand for `values`, and stay where the symbol has them.
    TabStrip(std::string_view symbol, std::span<const std::string_view> values);

    /// At first the value of the first tab.
    const std::string& selected() const { return _selected; }
    /// Does what a press on that value's tab does. A value without a tab changes nothing.
    void setSelected(std::string_view value);

    /// Frees the tabs, drops the listeners and takes the strip off its parent.
    void shutDown();

protected:
    /// For a strip that chooses and places its tabs itself.
    explicit TabStrip(std::string selectedWithoutTabs) : _selected(std::move(selectedWithoutTabs)) {}

    /// Null when the art has no button of that name.
    std::shared_ptr<TabButton> addTab(const vg::Sprite& art, const std::string& buttonName, std::string_view value);

private:
    struct Tab {
        std::shared_ptr<TabButton> button;
        std::string value;
    };

    std::vector<Tab> _tabs;
    std::string _selected;
};

} // namespace vesko
