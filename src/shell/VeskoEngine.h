/*
 * Declares the engine as a thin front: it owns the loading cover and three collaborators, and its
 * methods mostly forward to them. Callers get it through the interface, so the collaborators stay
 * hidden from the screens.
 */
#pragma once

#include "shell/IVeskoEngine.h"

namespace vesko {

// Forward declarations are enough for the pointers below, and they spare every includer the
// collaborators' headers.
class DialogStack;
class LoadingScreen;
class Navigator;
class SessionControl;

/// The one object through which every screen reaches the rest of the app: `VeskoEngine::i().showLoading()`.
/// It starts the shell up, and hands each other job to a collaborator in `engine/`.
class VeskoEngine final : public IVeskoEngine {
public:
    // Returns the interface on purpose: default arguments follow the static type, and the
    // overrides below declare none. showLoading() compiles on an IVeskoEngine but not on a
    // VeskoEngine.
    static IVeskoEngine& i();

    VeskoEngine();
    ~VeskoEngine() override;

    void cache() override;

    void showLoading(bool withBg) override;
    void hideLoading() override;
    void showDialog(std::shared_ptr<Sprite> sprite, bool centre, bool withCover, int width, int height) override;
    void showPopup(std::shared_ptr<Sprite> sprite) override;
    void hideDialog(bool destroy) override;
    void removeDialog(const Sprite* dialog) override;
    void hideAllDialog() override;
    std::size_t dialogCount() const override;
    void showGeneicPanel(std::string_view title, std::string_view message, std::string_view eventType) override;
    void chatEnable(bool flag) override;

    void openInventory() override;
    void closeInventory(std::shared_ptr<IPlayerAvatar> avatar) override;
    void showIDFone(std::shared_ptr<User> user) override;
    void showCatalog() override;
    void showMap() override;
    void movePage(std::string_view pageId) override;
    void openPage(std::string_view pageId) override;
    void openBuddy() override;
    void openSetting() override;
    void showWhatIsLorvane() override;

    void joinRoom(std::string_view roomName) override;
    void joinFashionshow(std::string_view roomName) override;
    void loadRoom() override;
    void animateUser(int emote) override;
    void startGame(std::string_view gameName) override;
    void addIdleChecker() override;
    void logout() override;
    void switchServer(std::string_view serverId, std::string_view address, std::string_view port) override;

private:
    void makeWorldLayer();
    void makeMessagePanel();
    void onWorldActiveChanging(bool active);

    // Empty until cache has been called.
    std::shared_ptr<LoadingScreen> _loadingScreen;
    // Keep this order: the session control is constructed from the other two, and as the last
    // member it is also destroyed before them.
    std::unique_ptr<DialogStack> _dialogs;
    std::unique_ptr<Navigator> _navigator;
    std::unique_ptr<SessionControl> _session;
};

} // namespace vesko
