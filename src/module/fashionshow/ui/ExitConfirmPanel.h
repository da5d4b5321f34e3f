#pragma once

#include "platform/gpu/Sprite.h"

namespace vesko {

/// Asks before the player leaves a show, and answers with the event "YES" or "NO" on itself.
class ExitConfirmPanel final : public Sprite {
public:
    static constexpr EventKey<> YES{"YES"};
    static constexpr EventKey<> NO{"NO"};

    ExitConfirmPanel();

private:
    void onButton(Event& event);
};

} // namespace vesko
