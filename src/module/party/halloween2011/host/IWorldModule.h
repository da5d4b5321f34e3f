/*
 * Declares the services a hosting world offers its modules, from rooms, avatars and layers to
 * dialogs and loading screens. As it is also an event dispatcher, a module can listen to it. Types
 * belonging to the host are only declared ahead here, so including this header does not pull in
 * theirs; code that uses what a getter returns must include the matching header. Results typed
 * `std::any` have to be cast by a caller who knows their real type.
 */
#pragma once

#include "platform/core/EventDispatcher.h"

#include <any>
#include <optional>

namespace vesko {
struct Room;
struct User;
} // namespace vesko

namespace vesko::vg {
class Clip;
class Container;
class DisplayObject;
} // namespace vesko::vg

namespace vesko::halloween {

class IGenericDialog;
class IMainUI;
class IModuleManager;
class ITEngine;
class WebMetrics;

/// The hosting world as a module sees it. The ghost game needs only `showDialog`, which puts it on the stage, and,
/// through `CommonAD`, `sessionId` and `getTEngine`. A plain pointer that is handed out stays the host's.
class IWorldModule : public EventDispatcher {
public:
    using Text = std::string_view;
    using Callback = std::function<void(std::any result)>;
    // Marks shared ownership in the signatures: whoever keeps such a value keeps the object alive,
    // unlike the plain pointers.
    template <class T>
    using Shared = std::shared_ptr<T>;

    virtual IModuleManager* getModuleManager() = 0;
    virtual std::string sessionId() = 0;
    virtual std::any avatarModule() = 0;
    virtual std::any sortAvatarLayer() = 0;
    virtual void setRoomPosition(int x, int y) = 0;
    // The callback is the fourth argument, so passing one means spelling out `name` and
    // `showsLoading` too. An empty optional stands for no name and differs from an empty text.
    virtual std::any loadMovieClip(Text address, std::optional<Text> name = {}, bool showsLoading = true,
                                   Callback onLoaded = {}, bool fullScreen = false) = 0;
    virtual void joinLocalRoom(Text room, Text entrance, bool fromMap = false) = 0;
    virtual void loadLocalRoom(Text room, Shared<vg::Clip> art, bool fromMap = false) = 0;
    virtual void leaveRoom() = 0;
    virtual void exitGame(int level, int score) = 0;
    virtual void showGamePanel(Text game) = 0;
    virtual std::any loadBitmapAvatar(Shared<User> user, Callback onLoaded) = 0;
    virtual void animateUser(int emote) = 0;
    // Default arguments come from the type through which the call is made, not from the override.
    // An implementation that declares other defaults would behave differently when called
    // directly.
    virtual void joinRoom(Text room, Text entrance, bool fromMap = false, bool force = false) = 0;
    virtual void setEnableIdCard(bool enabled) = 0;
    virtual IMainUI* getMainUI() = 0;
    virtual Shared<vg::Container> getWorldMap() = 0;
    virtual std::vector<std::any> getUserAvatarList() = 0;
    virtual WebMetrics* getMetrics() = 0;
    virtual Shared<Room> getCurrentRoom() = 0;
    virtual Shared<User> getSelf() = 0;
    virtual std::any getSelfAvatar() = 0;
    virtual std::any getAvatar(Text userId) = 0;
    virtual Shared<vg::Clip> getProgressBar() = 0;
    virtual std::any getIoClient() = 0;
    virtual Shared<vg::Clip> getBase() = 0;
    virtual Shared<vg::Container> getObjectLayer() = 0;
    virtual Shared<vg::Container> getEventLayer() = 0;
    virtual void addEventTrigger(Shared<vg::DisplayObject> trigger) = 0;
    virtual void setControlObject(Shared<vg::DisplayObject> object, bool enabled) = 0;
    virtual std::vector<Shared<vg::Container>> getAllLayers() = 0;
    virtual void suspend() = 0;
    virtual void resume() = 0;
    virtual IGenericDialog* getDialog() = 0;
    virtual void showLoading(Text message, bool modal, Shared<vg::DisplayObject> picture = {}) = 0;
    virtual void hideLoading() = 0;
    // The flags go by position: a modal dialog without dimming needs `showDialog(dialog, true,
    // false, false)`, where the third value is `centered`.
    virtual void showDialog(Shared<vg::DisplayObject> dialog, bool modal, bool centered = false,
                            bool dimmed = true) = 0;
    virtual void showFullScreen(Shared<vg::DisplayObject> screen, bool centered = false) = 0;
    virtual void hideFullScreen() = 0;
    virtual void hideDialog() = 0;
    virtual void hideAllDialog() = 0;
    virtual void startLoadingInventory() = 0;
    virtual void debug(Text line) = 0;
    virtual bool isValidChat(Text userId, Text line, bool warn = true) = 0;
    virtual void showReportUserPanel(std::optional<Text> userId = {}) = 0;
    virtual ITEngine* getTEngine() = 0;
};

} // namespace vesko::halloween
