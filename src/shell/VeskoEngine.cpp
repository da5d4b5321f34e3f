/*
 * Runs the shell's start-up as a chain of delayed steps and passes nearly every other call
 * straight on: cover and dialogs to the dialog stack, screens to the navigator, room and session
 * work to the session control. Its own work is small: it turns changes of the world's active state
 * into events, sends the chat event while there is a room, and puts the steps of closing the
 * inventory in order. The screen factories have to be filled before the first delayed step of
 * cache runs, or there is no room display.
 */
#include "shell/VeskoEngine.h"

#include "common/GlobalConst.h"
#include "common/util/Util.h"
#include "platform/core/FrameClock.h"
#include "platform/window/Runtime.h"
#include "shell/IWorldLayer.h"
#include "shell/cover/LoadingScreen.h"
#include "shell/engine/DialogStack.h"
#include "shell/engine/Navigator.h"
#include "shell/engine/SessionControl.h"
#include "shell/sound/VcSound.h"

namespace vesko {

namespace {

/// Start-up is spread over a few frames, so that the landing page's animation keeps moving.
constexpr double WORLD_LAYER_DELAY = 0.2;
constexpr double MESSAGE_PANEL_DELAY = 0.2;
// Each step starts the next, so the delays add up: 0.2 + 0.2 + 0.1 puts VESKO_ENGINE_CACHE_DONE
// about 0.5 seconds after cache.
constexpr double CACHE_DONE_DELAY = 0.1;

} // namespace

IVeskoEngine& VeskoEngine::i() {
    return instance<VeskoEngine>();
}

// The session control is built from references to the other two, so they must exist first. The
// order of the members in the class decides that, not the order of this list.
VeskoEngine::VeskoEngine()
    : _dialogs(std::make_unique<DialogStack>(*this)),
      _navigator(std::make_unique<Navigator>(*this)),
      _session(std::make_unique<SessionControl>(*this, *_dialogs, *_navigator)) {
    LorvaneConfig::i().worldActiveChanging.add(this, &VeskoEngine::onWorldActiveChanging);
}

// Defined here, where the collaborators' types are complete, because unique_ptr needs that to
// delete them.
VeskoEngine::~VeskoEngine() = default;

void VeskoEngine::cache() {
    // The cover doubles as the mark that start-up has begun, so a second call does not run the
    // chain again.
    if (_loadingScreen)
        return;
    _loadingScreen = std::make_shared<LoadingScreen>();
    _loadingScreen->cache();
    frameClock().delayCall(this, WORLD_LAYER_DELAY, [this] { makeWorldLayer(); });

    loadSoundSettings();
    VcSound::i().cache();
    // The Menu key, heard on Android only, arrives as this event on the runtime.
    if (Util::isAndroid())
        runtime().addEventListener(EventType::SHOW_SETTING, this, &VeskoEngine::openSetting);
}

void VeskoEngine::makeWorldLayer() {
    // The slot starts empty, so a factory that is set is asked at once. With none set, or a null
    // result, the room display is left out and the chain still goes on.
    if (std::shared_ptr<IWorldLayer> layer; makeOnce(layer, screenFactories().worldLayer)) {
        setWorldLayer(layer);
        runtime().stage().addChild(layer);
    }
    frameClock().delayCall(this, MESSAGE_PANEL_DELAY, [this] { makeMessagePanel(); });
}

void VeskoEngine::makeMessagePanel() {
    _dialogs->prepareMessagePanel();
    frameClock().delayCall(this, CACHE_DONE_DELAY, [this] { dispatchEventWith(EventType::VESKO_ENGINE_CACHE_DONE); });
}

void VeskoEngine::onWorldActiveChanging(bool active) {
    dispatchEventWith(active ? EventType::WORLD_ACTIVE_ON : EventType::WORLD_ACTIVE_OFF);
}

void VeskoEngine::showLoading(bool withBg) {
    _dialogs->showLoading(withBg);
}

void VeskoEngine::hideLoading() {
    _dialogs->hideLoading();
}

void VeskoEngine::showDialog(std::shared_ptr<Sprite> sprite, bool centre, bool withCover, int width, int height) {
    _dialogs->show(std::move(sprite), centre, withCover, {static_cast<double>(width), static_cast<double>(height)});
}

void VeskoEngine::showPopup(std::shared_ptr<Sprite> sprite) {
    _dialogs->showPopup(std::move(sprite));
}

void VeskoEngine::hideDialog(bool destroy) {
    _dialogs->hide(destroy);
}

void VeskoEngine::removeDialog(const Sprite* dialog) {
    _dialogs->remove(dialog);
}

void VeskoEngine::hideAllDialog() {
    _dialogs->hideAll();
}

std::size_t VeskoEngine::dialogCount() const {
    return _dialogs->count();
}

void VeskoEngine::showGeneicPanel(std::string_view title, std::string_view message, std::string_view eventType) {
    _dialogs->showMessage(title, message, eventType);
}

void VeskoEngine::chatEnable(bool flag) {
    // Outside a room the flag is dropped, not kept for the next one.
    if (currentRoom())
        dispatchEventWith(EventType::CHAT_ENABLED, {flag});
}

void VeskoEngine::openInventory() {
    _navigator->openInventory();
}

void VeskoEngine::closeInventory(std::shared_ptr<IPlayerAvatar> avatar) {
    // The world is made active before the avatar is replaced, and CLOSE_INVENTORY goes out last,
    // so its listeners run after both.
    LorvaneConfig::i().setWorldActive(true);
    if (avatar)
        _session->replaceSelfAvatar(*avatar);
    chatEnable(true);
    dispatchEventWith(EventType::CLOSE_INVENTORY);
}

void VeskoEngine::showIDFone(std::shared_ptr<User> user) {
    _navigator->showIDFone(std::move(user));
}

void VeskoEngine::showCatalog() {
    _navigator->showCatalog();
}

void VeskoEngine::showMap() {
    _navigator->showMap();
}

void VeskoEngine::movePage(std::string_view pageId) {
    _navigator->movePage(pageId);
}

void VeskoEngine::openPage(std::string_view pageId) {
    _navigator->openPage(pageId);
}

void VeskoEngine::openBuddy() {
    movePage(GlobalConst::PAGE_BUDDY);
}

void VeskoEngine::openSetting() {
    _navigator->openSetting();
}

void VeskoEngine::showWhatIsLorvane() {
    _navigator->showWhatIsLorvane();
}

void VeskoEngine::joinRoom(std::string_view roomName) {
    _navigator->hideIDFone();
    _session->joinRoom(roomName);
}

void VeskoEngine::joinFashionshow(std::string_view roomName) {
    _session->joinRoom(roomName);
}

void VeskoEngine::loadRoom() {
    _session->loadRoom();
}

void VeskoEngine::animateUser(int emote) {
    _session->animateUser(emote);
}

void VeskoEngine::startGame(std::string_view gameName) {
    _session->startGame(gameName);
}

void VeskoEngine::addIdleChecker() {
    _session->addIdleChecker();
}

void VeskoEngine::logout() {
    _session->logout();
}

void VeskoEngine::switchServer(std::string_view, std::string_view address, std::string_view port) {
    _session->switchServer(address, port);
}

} // namespace vesko
