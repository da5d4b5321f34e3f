#pragma once

#include "platform/core/Signal.h"
#include "platform/gpu/Sprite.h"

namespace vesko {

class Button;
class NativeTextField;

/// The middle of the HUD: the chat field on its bar, between the emote toggle and the send button.
class ChatBar final : public Sprite {
public:
    static constexpr double TOP = 705;
    /// Stands in the field, as its own text, while nothing is being typed.
    static constexpr std::string_view DEFAULT_MESSAGE = "Click here or press ENTER to chat";

    ChatBar();

    Signal<std::string> lineEntered;
    Signal<> emotesToggled;

    NativeTextField& field() const { return *_field; }
    const std::shared_ptr<Button>& emoteToggle() const { return _actionToggleBtn; }
    void showPrompt();

private:
    void addButtons();
    void makeField();
    void liftBy(double height);
    void onKeyboardUp(const Rect& keyboard);
    void onKeyboardDown();
    void enterLine();

    std::shared_ptr<NativeTextField> _field;
    std::shared_ptr<Button> _sendButton;
    std::shared_ptr<Button> _actionToggleBtn;
};

} // namespace vesko
