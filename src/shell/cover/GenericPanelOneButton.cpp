/*
 * Shows a title and a message in a panel whose layout may be ready later than its texts. Both
 * showMessage and the end of the build fill the fields, so the order in which they come does not
 * matter.
 */
#include "shell/cover/GenericPanelOneButton.h"

#include "platform/gpu/TextField.h"
#include "shell/BuildPanel.h"
#include "shell/VeskoEngine.h"

namespace vesko {

GenericPanelOneButton::GenericPanelOneButton() {
    // Registered before the build begins, so that its end cannot be missed.
    addEventListener(EventType::SPRITE_GENERATED, this, &GenericPanelOneButton::onBuilt);
    buildPanel("GenericPanelOneButtonMC", *this, {this, &GenericPanelOneButton::onTrigger});
    setName("messagePanel");
}

void GenericPanelOneButton::showMessage(std::string_view title, std::string_view message, std::string_view eventType) {
    _title = title;
    _message = message;
    _eventType = eventType;
    fillTexts();
}

void GenericPanelOneButton::onBuilt() {
    _built = true;
    fillTexts();
}

void GenericPanelOneButton::fillTexts() {
    const auto fill = [this](std::string_view name, const std::string& text) {
        // Before the layout is built there is no such field, and the text waits in its member.
        if (const auto field = childAs<TextField>(name)) {
            field->setHAlign(HAlign::Center);
            field->setVAlign(VAlign::Center);
            field->setShrinksToFit(true);
            field->setText(text);
        }
    };
    fill("titleTxt", _title);
    fill("messageTxt", _message);
}

void GenericPanelOneButton::onTrigger() {
    // A copy: a listener may put the next message up.
    const std::string eventType = _eventType;
    // Hidden before the event goes out, since this closes the top dialog, and a listener may open
    // another. False keeps the panel for the next message.
    VeskoEngine::i().hideDialog(false);
    if (!eventType.empty())
        VeskoEngine::i().dispatchEventWith(eventType);
}

} // namespace vesko
