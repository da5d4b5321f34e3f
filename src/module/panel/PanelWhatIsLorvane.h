#pragma once

#include "shell/Module.h"

namespace vesko {

/// A dialog that tells what the world is. It shows itself a moment after it is made.
class PanelWhatIsLorvane final : public Module {
public:
    PanelWhatIsLorvane();

private:
    void show();
    void onTrigger();
};

} // namespace vesko
