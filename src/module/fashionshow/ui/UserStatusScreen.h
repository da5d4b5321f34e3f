#pragma once

#include "platform/gpu/Sprite.h"

namespace vesko {

class Button;
class TextField;

/// The show's status texts and the host's start button, shown on the stage screen. Its parts exist from its
/// `SPRITE_GENERATED` on; before that each reads as null.
class UserStatusScreen final : public Sprite {
public:
    UserStatusScreen();

    std::shared_ptr<TextField> statusText() const;
    std::shared_ptr<TextField> smallStatusText() const;
    /// The theme's name, or a winner's.
    std::shared_ptr<TextField> midText() const;
    std::shared_ptr<TextField> descriptionText() const;
    std::shared_ptr<TextField> themeDifficulty() const;
    std::shared_ptr<TextField> userCount() const;
    std::shared_ptr<TextField> hostText() const;
    /// Holds the hint of a round with two themes.
    std::shared_ptr<Sprite> multiThemeExplanation() const;
    std::shared_ptr<Button> startButton() const;
};

} // namespace vesko
