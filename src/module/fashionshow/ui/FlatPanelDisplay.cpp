/*
 * Moves the children of a symbol into this clip and uses its "content" part as the screen, or
 * makes one if there is none. The second object becomes a child of the shown one, not of the
 * screen, so it is dropped whenever the shown object changes. An avatar arrives there as a picture
 * drawn into one reused bitmap.
 */
#include "module/fashionshow/ui/FlatPanelDisplay.h"

#include "display/Symbols.h"
#include "platform/vg/Picture.h"

namespace vesko {

namespace {

/// The object beside the shown one stands this far across.
constexpr double SUB_DISPLAY_X = 200 - 72;
/// Where the avatar's feet come in its snapshot.
constexpr Point AVATAR_IN_SNAPSHOT{70, 165};

void hide(vg::Container& avatar, std::string_view part) {
    if (const auto found = avatar.childByName(part))
        found->setVisible(false);
}

} // namespace

FlatPanelDisplay::FlatPanelDisplay() {
    const auto art = makeSymbol<vg::Container>("FlatPanelDisplay");
    // Each removal moves the next part to index 0, so the parts keep their order; the held pointer
    // keeps a part alive between its two parents.
    while (art->numChildren() > 0) {
        auto part = art->childAt(0);
        art->removeChild(part.get());
        addChild(std::move(part));
    }
    _content = childByName<vg::Clip>("content");
    if (!_content) {
        _content = std::make_shared<vg::Clip>();
        _content->setName("content");
        addChild(_content);
    }
}

void FlatPanelDisplay::setDisplay(std::shared_ptr<vg::DisplayObject> object) {
    if (_display)
        _display->removeFromParent();
    clearSubDisplay();
    _display = std::move(object);
    if (!_display)
        return;
    _display->setPosition(0, 0);
    _content->addChild(_display);
}

void FlatPanelDisplay::setSubDisplay(std::shared_ptr<vg::DisplayObject> object) {
    clearSubDisplay();
    const auto shown = std::dynamic_pointer_cast<vg::Container>(_display);
    if (!shown || !object)
        return;
    _subDisplay = std::move(object);
    _subDisplay->setX(SUB_DISPLAY_X);
    shown->addChildAt(_subDisplay, 0);
}

void FlatPanelDisplay::clearSubDisplay() {
    if (_subDisplay)
        _subDisplay->removeFromParent();
    _subDisplay = nullptr;
}

void FlatPanelDisplay::setAvatar(vg::Container& avatar) {
    // These parts stay hidden on the avatar itself afterwards.
    for (const auto* part : {"chatBubble", "nameText", "shadow"})
        hide(avatar, part);
    _snapshot.clear();
    // Puts the avatar's origin at (70, 165) in the 144 by 178 bitmap, which leaves 13 px below it.
    avatar.draw(_snapshot, Matrix::translation(AVATAR_IN_SNAPSHOT.x, AVATAR_IN_SNAPSHOT.y));
    setSubDisplay(std::make_shared<vg::Picture>(_snapshot));
}

} // namespace vesko
