#pragma once

#include "platform/gpu/Sprite.h"

namespace vesko {

/// The engine's message panel: a title, a message, and a button that closes the top dialog.
class GenericPanelOneButton final : public Sprite {
public:
    GenericPanelOneButton();

    /// Replaces the texts, and the name of the event that the button sends on the engine; empty is none.
    void showMessage(std::string_view title, std::string_view message, std::string_view eventType = "");
    /// False until `SPRITE_GENERATED`. Texts given before that are kept for it.
    bool built() const { return _built; }

private:
    void onBuilt();
    void fillTexts();
    void onTrigger();

    std::string _title;
    std::string _message;
    std::string _eventType;
    bool _built = false;
};

} // namespace vesko
