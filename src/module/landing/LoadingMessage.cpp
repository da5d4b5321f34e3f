/*
 * Fills the sprite from its symbol and writes the progress text into the field "userIdTxt", if the
 * symbol has one; otherwise the text is dropped.
 */
#include "module/landing/LoadingMessage.h"

#include "display/DisplayConverter.h"
#include "display/Symbols.h"
#include "platform/gpu/TextField.h"

namespace vesko {

LoadingMessage::LoadingMessage() {
    DisplayConverter::generateSprite(*makeSymbol("LoadingMessageMC"), true, this);
}

void LoadingMessage::setText(std::string text) {
    if (const auto field = childAs<TextField>("userIdTxt")) {
        field->setVAlign(VAlign::Top);
        field->setText(std::move(text));
    }
}

} // namespace vesko
