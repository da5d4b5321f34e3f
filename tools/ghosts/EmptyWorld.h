/*
 * Answers the calls a party module makes on its hosting world with empty values or with nothing
 * done, so that a real host overrides only what it needs. GhostHost derives from it and adds the
 * session id, the dialogs and the text engine. No state is kept, so the calls may come in any
 * order and leave no trace.
 */
#pragma once

#include "module/party/halloween2011/host/IWorldModule.h"

namespace vesko::halloween {

/// A hosting world with no rooms, avatars or dialogs of its own: it has nothing to hand out and nothing to do.
class EmptyWorld : public IWorldModule {
public:
    // `{}` is the empty value of whatever type is returned: a null pointer here, and false, an
    // empty list or an empty std::any further down. Callers have to cope with null.
    IModuleManager* getModuleManager() override { return {}; }
    std::any avatarModule() override { return {}; }
    std::any sortAvatarLayer() override { return {}; }
    void setRoomPosition(int, int) override {}
    // The callback is dropped, not called, so a module that waits for it to go on would wait for
    // ever; the same goes for loadBitmapAvatar.
    std::any loadMovieClip(Text, std::optional<Text>, bool, Callback, bool) override { return {}; }
    void joinLocalRoom(Text, Text, bool) override {}
    void loadLocalRoom(Text, Shared<vg::Clip>, bool) override {}
    void leaveRoom() override {}
    void exitGame(int, int) override {}
    void showGamePanel(Text) override {}
    std::any loadBitmapAvatar(Shared<User>, Callback) override { return {}; }
    void animateUser(int) override {}
    void joinRoom(Text, Text, bool, bool) override {}
    void setEnableIdCard(bool) override {}
    IMainUI* getMainUI() override { return {}; }
    Shared<vg::Container> getWorldMap() override { return {}; }
    std::vector<std::any> getUserAvatarList() override { return {}; }
    WebMetrics* getMetrics() override { return {}; }
    Shared<Room> getCurrentRoom() override { return {}; }
    Shared<User> getSelf() override { return {}; }
    std::any getSelfAvatar() override { return {}; }
    std::any getAvatar(Text) override { return {}; }
    Shared<vg::Clip> getProgressBar() override { return {}; }
    std::any getIoClient() override { return {}; }
    Shared<vg::Clip> getBase() override { return {}; }
    Shared<vg::Container> getObjectLayer() override { return {}; }
    Shared<vg::Container> getEventLayer() override { return {}; }
    void addEventTrigger(Shared<vg::DisplayObject>) override {}
    void setControlObject(Shared<vg::DisplayObject>, bool) override {}
    std::vector<Shared<vg::Container>> getAllLayers() override { return {}; }
    void suspend() override {}
    void resume() override {}
    // Null, although showDialog works in GhostHost: dialogs reach the screen by that call and not
    // through this object.
    IGenericDialog* getDialog() override { return {}; }
    void showLoading(Text, bool, Shared<vg::DisplayObject>) override {}
    void hideLoading() override {}
    void showFullScreen(Shared<vg::DisplayObject>, bool) override {}
    void hideFullScreen() override {}
    void hideDialog() override {}
    void hideAllDialog() override {}
    void startLoadingInventory() override {}
    void debug(Text) override {}
    // False for every text, so no chat line passes as valid in this world.
    bool isValidChat(Text, Text, bool) override { return {}; }
    void showReportUserPanel(std::optional<Text>) override {}
};

} // namespace vesko::halloween
