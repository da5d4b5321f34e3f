/*
 * Connects the engine to the concrete screens by filling two tables of factories, one for the
 * player's screens and one for what rooms carry. It also provides the desktop's device extension
 * and the store of drawn art, which lies in the cache folder, so the data folder must be settled
 * before wireEngine runs.
 */
#include "app/Wiring.h"

#include "display/RenderingStore.h"
#include "game/GameModule.h"
#include "module/fashionshow/MobileFashionShow.h"
#include "module/gamepanel/GamePanel.h"
#include "module/idfone/MobileIDFone.h"
#include "module/inventory/MobileInventory.h"
#include "module/landing/LandingPage.h"
#include "module/panel/PanelWhatIsLorvane.h"
#include "module/panel/WorldMap.h"
#include "module/party/LobbyModule.h"
#include "module/shop/MobileShopCatalog.h"
#include "module/world/RoomModuleFactories.h"
#include "module/world/ShopButton.h"
#include "module/world/WorldLayer.h"
#include "platform/io/Files.h"
#include "shell/ScreenFactories.h"
#include "shell/device/DesktopExtension.h"
#include "ui/buddy/MobileBuddy.h"
#include "ui/register/MobileRegistration.h"
#include "ui/setting/MobileSetting.h"

namespace vesko {

namespace {

// Serves as a plain function for each type, so its address fits a factory slot. Every call makes a
// new object.
template <class Screen>
std::shared_ptr<Screen> maker() {
    return std::make_shared<Screen>();
}

} // namespace

void wireEngine() {
    // The type is spelled out so that the extension is registered as DeviceExtension; deduced from
    // the argument, it would be DesktopExtension.
    Services::current().provide<DeviceExtension>(std::make_shared<DesktopExtension>());
    // The art that is the same on every run is drawn once: by the build, or on the first run that needs it.
    vg::useRenderings(std::make_shared<RenderingStore>(EmbeddedRendering, files().cache().sub(RenderingStore::FOLDER)));

    // Only functions are stored below. No screen is built until its factory is called.
    ScreenFactories& screens = screenFactories();

    // The world.
    screens.worldLayer = maker<WorldLayer>;
    screens.worldMap = maker<WorldMap>;

    // What rooms carry.
    RoomModuleFactories& roomModules = instance<RoomModuleFactories>();
    roomModules.shopButton = maker<ShopButton>;
    roomModules.gamePanel = maker<GamePanel>;
    roomModules.lobby = maker<LobbyModule>;
    roomModules.fashionShow = maker<MobileFashionShow>;

    // The player's screens.
    screens.shop = maker<MobileShopCatalog>;
    screens.inventory = maker<MobileInventory>;
    screens.idFone = maker<MobileIDFone>;
    screens.buddy = maker<MobileBuddy>;
    screens.setting = maker<MobileSetting>;
    screens.registration = maker<MobileRegistration>;

    // The games.
    screens.gameHost = maker<GameModule>;

    // Panels.
    screens.whatIsLorvane = maker<PanelWhatIsLorvane>;
}

// App::start passes this function on uncalled, so the landing page is not built during wiring.
std::shared_ptr<DisplayObject> makeRootScreen() {
    return std::make_shared<LandingPage>();
}

} // namespace vesko
