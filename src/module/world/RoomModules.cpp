/*
 * Starts the music and modules that belong to a room and shuts down those of the room before.
 * `launch` records every module in one list, and the lobby is held a second time so that it can be
 * restarted and asked about. `removeModule` lets go of both.
 */
#include "module/world/RoomModules.h"

#include "common/GlobalConst.h"
#include "common/util/Util.h"
#include "module/Screens.h"
#include "module/ui/MainUI.h"
#include "platform/core/Services.h"
#include "shell/Module.h"
#include "shell/VeskoEngine.h"
#include "shell/sound/VcSound.h"

namespace vesko {

namespace {

constexpr std::string_view LOBBY_NAME = "fss";

} // namespace

void RoomModules::handleRoomMod(std::string_view roomName) {
    const auto hud = screens::mainUI();
    hud->toggleChatBar(true);
    // A room that matches neither name makes no music call here.
    if (roomName == GlobalConst::ROOM_SHOP)
        VcSound::i().playBgm(VcSound::BgmCanyon);
    else if (roomName == GlobalConst::ROOM_GAMECENTER)
        VcSound::i().playBgm(VcSound::BgmJungle);

    // The old modules must go before the new ones are launched, since both use the same list and
    // this call empties it.
    removeModule();
    hud->setFashionShow(false);

    const RoomModuleFactories& factories = instance<RoomModuleFactories>();
    if (Util::isFashionShow(roomName)) {
        launch(factories.fashionShow);
        hud->setFashionShow(true);
    } else if (roomName == GlobalConst::ROOM_GAMECENTER) {
        launch(factories.gamePanel);
    } else if (roomName == GlobalConst::ROOM_SHOP) {
        launch(factories.shopButton);
    }
}

void RoomModules::startRoomMod(std::string_view name) {
    // A lobby that is already running is started again, whatever name was passed.
    if (_lobby)
        _lobby->start();
    else if (name == LOBBY_NAME)
        _lobby = launch(instance<RoomModuleFactories>().lobby);
}

void RoomModules::removeModule() {
    _lobby.reset();
    // The list is emptied before the first `shutDown`, so a module that calls back into this class
    // finds no half-removed entries.
    for (const auto& module : std::exchange(_roomModList, {}))
        module->shutDown();
}

std::shared_ptr<Module> RoomModules::launch(const RoomModuleFactories::Factory& make) {
    // A factory that was not filled in means a room without that module, not an error.
    if (!make)
        return nullptr;
    auto module = make();
    _roomModList.push_back(module);
    module->start();
    return module;
}

} // namespace vesko
