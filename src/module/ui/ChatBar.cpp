/*
 * Couples a bar drawn on the display list with a native text field that is placed in device
 * coordinates. The field does not move with the bar, so one method sets the height of both, at the
 * start and whenever the keyboard comes or goes. A line leaves through the send button or the
 * closing of the keyboard, and both ways pass the same check against the prompt.
 */
#include "module/ui/ChatBar.h"

#include "common/util/DeviceRect.h"
#include "display/DisplayConverter.h"
#include "display/Symbols.h"
#include "display/TextureConverter.h"
#include "module/ui/HudControl.h"
#include "platform/gpu/Button.h"
#include "platform/window/NativeTextField.h"

namespace vesko {

namespace {

constexpr double BAR_WIDTH = 492;
/// On the stage.
constexpr Rect FIELD_BOX{324, 720, 356, 18};
/// On the bar.
constexpr Point SEND_PLACE{421, 4.6};
constexpr Point TOGGLE_PLACE{5, 0};
constexpr double TOGGLE_SHARPNESS = 2;

/// No digits and no signs, so that a child cannot pass on a telephone number or an address.
constexpr std::string_view CHAT_CHARACTERS = " a-zA-Z?!";
/// A sentence or two: as much as the bubble over the avatar's head shows whole.
constexpr int LONGEST_LINE = 40;

} // namespace

ChatBar::ChatBar() {
    DisplayConverter::reCreateSprite("ChatTextBox", true, this);
    setName("chatBar");
    setX((LorvaneConfig::SCREEN_WIDTH - BAR_WIDTH) / 2);
    addButtons();
    makeField();
    // Comes last, since it places the field that `makeField` creates.
    liftBy(0);
}

void ChatBar::addButtons() {
    _sendButton = addNew<Button>(TextureConverter::convert2Texture(*makeSymbol("SendButton")));
    _sendButton->setName("btnSend");
    _sendButton->setPosition(SEND_PLACE.x, SEND_PLACE.y);
    actOnPress(*_sendButton, this, [this] { enterLine(); });

    _actionToggleBtn = DisplayConverter::generateButton(*makeSymbol("NativeActionBtn"), {}, TOGGLE_SHARPNESS);
    _actionToggleBtn->setName("btnEmotes");
    _actionToggleBtn->setPosition(TOGGLE_PLACE.x, TOGGLE_PLACE.y);
    addChild(_actionToggleBtn);
    actOnPress(*_actionToggleBtn, this, [this] { emotesToggled.dispatch(); });
}

void ChatBar::makeField() {
    _field = std::make_shared<NativeTextField>();
    _field->setName("chat");
    _field->setFont("Arial", 18);
    _field->setColor(0xFFFFFF);
    _field->setAllowedCharacters(CHAT_CHARACTERS);
    _field->setMaxLength(LONGEST_LINE);
    _field->setVisible(false);
    _field->addEventListener(NativeTextField::KEYBOARD_UP, this, &ChatBar::onKeyboardUp);
    _field->addEventListener(NativeTextField::KEYBOARD_DOWN, this, &ChatBar::onKeyboardDown);
    _field->attach();
    showPrompt();
}

void ChatBar::showPrompt() {
    _field->setText(DEFAULT_MESSAGE);
}

void ChatBar::liftBy(double height) {
    setY(TOP - height);
    // The box is measured on the stage, so it takes the same lift as the bar: a height of 300 puts
    // the bar at 405 and the field at 420.
    _field->setViewPort(toDeviceRect(FIELD_BOX.moved(0, -height)));
}

void ChatBar::onKeyboardUp(const Rect& keyboard) {
    // The prompt is real text in the field and would otherwise become part of the typed line.
    _field->setText("");
    liftBy(keyboard.height);
}

void ChatBar::onKeyboardDown() {
    liftBy(0);
    enterLine();
}

void ChatBar::enterLine() {
    // An untouched prompt is not a line. `MainUI` relies on this: it restores the prompt before
    // hiding the field, so that the closing keyboard sends nothing.
    if (const std::string text = _field->text(); text != DEFAULT_MESSAGE)
        lineEntered.dispatch(text);
}

} // namespace vesko
