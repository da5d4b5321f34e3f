#include "app/Wiring.h"

#include "module/panel/PanelWhatIsLorvane.h"
#include "shell/ScreenFactories.h"
#include "shell/device/DesktopExtension.h"

namespace vesko {

namespace {

template <class Screen>
std::shared_ptr<Screen> maker() {
    return std::make_shared<Screen>();
}

} // namespace

void wireEngine() {
    Services::current().provide<DeviceExtension>(std::make_shared<DesktopExtension>());

    ScreenFactories& screens = screenFactories();

    // The world.

    // The player's screens.

    // The games.

    // Panels.
    screens.whatIsLorvane = maker<PanelWhatIsLorvane>;
}

std::shared_ptr<DisplayObject> makeRootScreen() {
    return std::make_shared<Sprite>();
}

} // namespace vesko
