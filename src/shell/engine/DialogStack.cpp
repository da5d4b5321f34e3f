#include "shell/engine/DialogStack.h"

#include "display/DisplayConverter.h"
#include "platform/core/Number.h"
#include "platform/window/Runtime.h"
#include "shell/IMainUI.h"
#include "shell/IVeskoEngine.h"
#include "shell/IWorldLayer.h"
#include "shell/cover/GenericPanelOneButton.h"

namespace vesko {

namespace {

constexpr Point SCREEN{LorvaneConfig::SCREEN_WIDTH, LorvaneConfig::SCREEN_HEIGHT};

/// The size of the whole screen stands for the sprite's own.
void centreOnScreen(Sprite& sprite, Point size) {
    if (size == SCREEN)
        size = {std::trunc(sprite.width()), std::trunc(sprite.height())};
    const Rect content = sprite.localBounds();
    sprite.setPosition((SCREEN.x - size.x) / 2 - content.x, (SCREEN.y - size.y) / 2 - content.y);
}

} // namespace

DialogStack::DialogStack(IVeskoEngine& engine) : Object(&engine), _engine(engine) {}

void DialogStack::showLoading(bool withBg) {
    _engine.dispatchEventWith(EventType::LOADING_SHOW, {withBg});
    LorvaneConfig::i().setWorldActive(false);
}

void DialogStack::hideLoading() {
    _engine.dispatchEventWith(EventType::LOADING_HIDE);
    releaseWorldIfFree();
}

void DialogStack::show(std::shared_ptr<Sprite> sprite, bool centre, bool withCover, Point size) {
    if (!sprite)
        return;
    push(sprite);
    if (withCover)
        showLoading(false);
    if (centre)
        centreOnScreen(*sprite, size);
    addToTop(std::move(sprite));
    LorvaneConfig::i().setWorldActive(false);
}

void DialogStack::showPopup(std::shared_ptr<Sprite> sprite) {
    if (!sprite)
        return;
    push(sprite);
    addToTop(std::move(sprite));
}

void DialogStack::hide(bool destroy) {
    if (_dialogs.empty())
        return;
    const auto top = std::move(_dialogs.back());
    _dialogs.pop_back();

    // The message panel serves the whole run, whoever happens to close it.
    destroy = destroy && top != _messagePanel;
    if (destroy)
        DisplayConverter::destroyPanel(top);
    top->removeFromParent(destroy);

    hideLoading();
    // Once more, so the last dialog ends with two "CHAT_ENABLED" events.
    releaseWorldIfFree();
}

void DialogStack::remove(const Sprite* dialog) {
    const auto entry = std::ranges::find(_dialogs, dialog, &std::shared_ptr<Sprite>::get);
    if (entry == _dialogs.end())
        return;
    const auto sprite = *entry;
    const bool wasOnTop = sprite == _dialogs.back();
    std::erase(_dialogs, sprite);
    sprite->removeFromParent();
    if (wasOnTop)
        hideLoading();
}

void DialogStack::hideAll() {
    while (!_dialogs.empty())
        hide(true);
}

void DialogStack::clear() {
    for (const auto& dialog : std::exchange(_dialogs, {}))
        dialog->removeFromParent();
}

void DialogStack::prepareMessagePanel() {
    if (!_messagePanel)
        _messagePanel = std::make_shared<GenericPanelOneButton>();
}

void DialogStack::showMessage(std::string_view title, std::string_view message, std::string_view eventType) {
    prepareMessagePanel();
    _messagePanel->showMessage(title, message, eventType);
    // Early in a run the panel has no size yet by which to centre it.
    if (_messagePanel->built())
        showMessagePanel();
    else
        _messagePanel->addEventListener(EventType::SPRITE_GENERATED, this, &DialogStack::showMessagePanel);
}

void DialogStack::showMessagePanel() {
    // A message that replaces another is closed by one press, so it stands on the stack once.
    std::erase(_dialogs, _messagePanel);
    show(_messagePanel, true, true, SCREEN);
}

void DialogStack::push(const std::shared_ptr<Sprite>& sprite) {
    _engine.chatEnable(false);
    // A panel's pictures take no touches, and what lies beneath them must not be pressed through the panel.
    sprite->setCatchesTouches(true);
    _dialogs.push_back(sprite);
}

void DialogStack::addToTop(std::shared_ptr<Sprite> sprite) {
    // The room display's way to the top leads through the HUD, and neither exists until preloading has made them.
    const auto layer = _engine.worldLayer();
    if (layer && _engine.mainUI())
        layer->addSprite(std::move(sprite), IWorldLayer::LAYER_TOP);
    else
        runtime().stage().addChild(std::move(sprite));
}

void DialogStack::releaseWorldIfFree() {
    if (!_dialogs.empty())
        return;
    LorvaneConfig::i().setWorldActive(true);
    _engine.chatEnable(true);
}

} // namespace vesko
