#pragma once

#include "platform/gpu/Sprite.h"

namespace vesko {

/// The landing page's information panel. Whoever makes it shows it as a dialog; its button closes it.
class PanelWhatIsVesko final : public Sprite {
public:
    PanelWhatIsVesko();

private:
    void close();
};

} // namespace vesko
