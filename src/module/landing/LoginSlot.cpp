/*
 * Builds the login strip and places two native text fields over it, which are positioned in device
 * coordinates and have to be shown, hidden and disposed of by hand along with the strip. Focus
 * drives the password field: entering it swaps the placeholder for an empty masked field, and
 * leaving it empty brings the placeholder back.
 */
#include "module/landing/LoginSlot.h"

#include "common/util/DeviceRect.h"
#include "platform/window/NativeOverlay.h"
#include "platform/window/NativeTextField.h"
#include "platform/window/Runtime.h"
#include "shell/BuildPanel.h"
#include "widgets/PanelParts.h"

namespace vesko {

namespace {

/// On the stage, wherever the bar is put.
constexpr Rect USERNAME_BOX{344, 322, 240, 30};
constexpr Rect PASSWORD_BOX{344, 367, 240, 30};
constexpr std::string_view USERNAME_CHARACTERS = "a-zA-Z0-9_";
// Its text is also the sign that nothing has been typed, since no flag records that: `password`
// and both focus handlers compare with it.
constexpr std::string_view PASSWORD_PLACEHOLDER = "***********";

std::shared_ptr<NativeTextField> makeField(std::string name, const Rect& box) {
    auto field = std::make_shared<NativeTextField>();
    field->setName(std::move(name));
    field->setFont("VAGRound", 18);
    field->setColor(0x004693);
    field->setViewPort(toDeviceRect(box));
    return field;
}

} // namespace

LoginSlot::LoginSlot()
    : _username(makeField("username", USERNAME_BOX)), _password(makeField("password", PASSWORD_BOX)) {
    buildPanel("LoginSlotContainer", *this, {this, &LoginSlot::onButton});
    _username->setAllowedCharacters(USERNAME_CHARACTERS);
    _password->setText(PASSWORD_PLACEHOLDER);
    _password->addEventListener(NativeTextField::FOCUS_IN, this, &LoginSlot::onPasswordFocusIn);
    _password->addEventListener(NativeTextField::FOCUS_OUT, this, &LoginSlot::onPasswordFocusOut);
}

void LoginSlot::setVisible(bool visible) {
    Sprite::setVisible(visible);
    // Both conditions must hold, so a disabled bar shows its strip without the fields.
    // `setEnabled` only stores the flag, which takes effect at the next call here.
    _username->setVisible(visible && _enabled);
    _password->setVisible(visible && _enabled);
    if (!_enabled)
        return;
    if (visible) {
        _username->attach();
        _password->attach();
        _username->focus();
    } else {
        runtime().overlay().clearFocus();
    }
}

std::string LoginSlot::username() const {
    return _username->text();
}

std::string LoginSlot::password() const {
    const std::string text = _password->text();
    return text == PASSWORD_PLACEHOLDER ? "" : text;
}

void LoginSlot::dispose() {
    _username->dispose();
    _password->dispose();
    Sprite::dispose();
}

void LoginSlot::onButton(Event& event) {
    if (pressedName(event) == "loginBtn")
        dispatchEvent(DisplayEvent::COMPLETE);
    // Runs for the other buttons too, and comes after the dispatch, so the login is announced
    // before the bar hides.
    setVisible(false);
}

void LoginSlot::onPasswordFocusIn() {
    if (_password->text() != PASSWORD_PLACEHOLDER)
        return;
    _password->setText("");
    // Masking starts only here, so the placeholder itself is shown as plain text.
    _password->setMasked(true);
}

void LoginSlot::onPasswordFocusOut() {
    if (!_password->text().empty())
        return;
    _password->setText(PASSWORD_PLACEHOLDER);
    _password->setMasked(false);
}

} // namespace vesko
