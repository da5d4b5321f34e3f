#pragma once

#include "common/LorvaneConfig.h"
#include "shell/EngineState.h"

namespace vesko {

class Sprite;

/// What a screen can ask of the engine, on top of the shared state.
///
/// Whatever is slow to build is opened in two steps: the loading cover at once, and the screen itself a moment later,
/// when the cover has been drawn. The screen takes the cover away when it is ready.
class IVeskoEngine : public EngineState {
public:
    /// Start-up: the cover, the sound, the room display and the message panel. "VESKO_ENGINE_CACHE_DONE" follows after
    /// half a second; the cover can be shown after a whole one.
    virtual void cache() = 0;

    // The loading cover and the dialogs. While either is up, the world is inactive.

    virtual void showLoading(bool withBg = false) = 0;
    /// With no dialog open, the world becomes active and chat comes back.
    virtual void hideLoading() = 0;
    /// Puts the sprite on the dialog stack and on top of the stage, `withCover` above the loading cover. It is centred
    /// by its own size, unless another `width` or `height` is given.
    virtual void showDialog(std::shared_ptr<Sprite> sprite, bool centre = true, bool withCover = false,
                            int width = LorvaneConfig::SCREEN_WIDTH, int height = LorvaneConfig::SCREEN_HEIGHT) = 0;
    /// A dialog that is left where it is and leaves the world active.
    virtual void showPopup(std::shared_ptr<Sprite> sprite) = 0;
    /// Takes the top dialog away, and the cover with it. Unless it is destroyed, it can be shown again.
    virtual void hideDialog(bool destroy = true) = 0;
    /// Takes this dialog away wherever it stands on the stack, and however often, without destroying it. The cover goes
    /// only with the top dialog. Does nothing for a sprite that is not on the stack.
    virtual void removeDialog(const Sprite* dialog) = 0;
    virtual void hideAllDialog() = 0;
    /// How many entries the dialog stack holds; a sprite shown twice counts twice.
    virtual std::size_t dialogCount() const = 0;
    /// A message with one button, which closes it and then sends `eventType`, if there is one, on the engine. Works
    /// before `cache` too.
    virtual void showGeneicPanel(std::string_view title, std::string_view message, std::string_view eventType = "") = 0;
    /// Sends "CHAT_ENABLED", but only in a room.
    virtual void chatEnable(bool flag) = 0;

    // Screens.

    virtual void openInventory() = 0;
    /// With the avatar that the inventory has dressed, the player's own is rebuilt from it where it stands.
    virtual void closeInventory(std::shared_ptr<IPlayerAvatar> avatar = nullptr) = 0;
    virtual void showIDFone(std::shared_ptr<User> user) = 0;
    virtual void showCatalog() = 0;
    virtual void showMap() = 0;
    /// Shows the cover and then calls `openPage`. The ids are in `GlobalConst`.
    virtual void movePage(std::string_view pageId) = 0;
    virtual void openPage(std::string_view pageId) = 0;
    virtual void openBuddy() = 0;
    virtual void openSetting() = 0;
    virtual void showWhatIsLorvane() = 0;

    // The session.

    /// Asks the server for another room. The world hears the answer and calls `loadRoom`.
    virtual void joinRoom(std::string_view roomName) = 0;
    /// The same, but the ID phone stays as it is.
    virtual void joinFashionshow(std::string_view roomName) = 0;
    virtual void loadRoom() = 0;
    /// Plays the emote on the player's avatar and tells the room.
    virtual void animateUser(int emote) = 0;
    virtual void startGame(std::string_view gameName) = 0;
    /// From now on the player is logged out when the current connection closes or the server reports them idle.
    virtual void addIdleChecker() = 0;
    /// Ends the session and closes every dialog and screen. "DISCONNECTED" follows after a second, and the cover goes
    /// after two.
    virtual void logout() = 0;
    /// Ends the session, makes this server the chosen one and sends "SWITCHING_SERVER".
    virtual void switchServer(std::string_view serverId, std::string_view address, std::string_view port) = 0;
};

} // namespace vesko
