#pragma once

#include "platform/core/Signal.h"
#include "platform/gpu/Sprite.h"

namespace vesko {

class Button;

/// The ten emote buttons in a row, each named by its number.
class EmoteRow final : public Sprite {
public:
    EmoteRow();

    Signal<int> chosen;

    /// The last two emotes are grey and take no touches unless the player is a premium member.
    void setPremium(bool premium);

private:
    std::vector<std::shared_ptr<Button>> _actionBtnList;
};

} // namespace vesko
