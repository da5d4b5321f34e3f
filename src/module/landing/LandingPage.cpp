/*
 * Leads the player from the start of the app through network check, preloading and login into the
 * world, and begins again when the connection is lost. createAssets builds a scene and schedules
 * checkNetwork, which is repeated on request until there is a network; preloading then runs once,
 * and endInitialLoading opens the scene. The scene's signals lead on to registration, login,
 * logout or the world. The preloading and the login module outlive the scene, so their handlers
 * work on whatever `_scene` is at that moment.
 */
#include "module/landing/LandingPage.h"

#include "common/GlobalConst.h"
#include "module/Screens.h"
#include "module/landing/LandingScene.h"
#include "module/login/LoginModule.h"
#include "module/preloading/PreLoadingProcess.h"
#include "module/ui/MainUI.h"
#include "module/world/World.h"
#include "platform/core/FrameClock.h"
#include "platform/window/Runtime.h"
#include "shell/VeskoEngine.h"
#include "shell/device/DataTool.h"
#include "shell/sound/VcSound.h"

namespace vesko {

namespace {

constexpr EventKey<> TRY_AGAIN{"TRY_AGAIN"};

constexpr double FIRST_CHECK_DELAY = 0.4;
constexpr double RECHECK_DELAY = 1;
constexpr double PAUSE_AFTER_PRELOADING = 0.5;
/// The registration screen takes the cover with it as it closes, so it is put up a second time.
constexpr double COVER_AGAIN_DELAY = 0.2;
/// Gives the login servers time to learn of the new account.
constexpr double AUTO_LOGIN_DELAY = 3;
constexpr double LOGOUT_COVER_SECONDS = 1;

} // namespace

LandingPage::LandingPage() {
    setName("landing");
    // Stays registered after launchWorld, so a connection lost in the world builds the landing
    // page again.
    VeskoEngine::i().addEventListener(EventType::DISCONNECTED, this, &LandingPage::onDisconnected);
    createAssets();
}

void LandingPage::createAssets() {
    // The connection may drop while a scene is still on show; that one goes first, so that two
    // never stand on the page together.
    tearDown();
    LorvaneConfig::i().createStorageFolder();
    _scene = addNew<LandingScene>();
    _scene->joinPressed.add(this, &LandingPage::openRegistration);
    _scene->credentialsEntered.add(this, &LandingPage::onCredentials);
    _scene->enterPressed.add(this, &LandingPage::launchWorld);
    _scene->logoutPressed.add(this, &LandingPage::logOut);
    frameClock().delayCall(_scene, FIRST_CHECK_DELAY, [this] { checkNetwork(); });
}

void LandingPage::tearDown() {
    // The local pointer keeps the scene alive while it takes itself down. `_scene` is null by
    // then, so a second call does nothing.
    if (const auto scene = std::exchange(_scene, nullptr))
        scene->tearDown();
}

void LandingPage::checkNetwork() {
    if (!DataTool::getCurrentReachability()) {
        IVeskoEngine& engine = VeskoEngine::i();
        engine.addEventListener(TRY_AGAIN, this, &LandingPage::onTryAgain);
        // The panel is given the event's name, and nothing goes on until that event reaches
        // onTryAgain.
        engine.showGeneicPanel("NO CONNECTION", "We wouldn't connect", TRY_AGAIN.name);
        return;
    }
    // Reached once per scene, since a failed check returns above. prepare appends to the scene's
    // groups and would double their contents if it ran twice.
    _scene->prepare();
    // There is a third case: preloading begun under an earlier scene may still be running. Nothing
    // is done then, because its COMPLETE handler reads `_scene` when it fires and opens the scene
    // of that time.
    if (!_preloading)
        preload();
    else if (_preloading->loaded())
        endInitialLoading();
}

void LandingPage::onTryAgain() {
    // checkNetwork adds this listener at each failure, so it is taken off before the next check.
    VeskoEngine::i().removeEventListener(TRY_AGAIN, this, &LandingPage::onTryAgain);
    frameClock().delayCall(_scene, RECHECK_DELAY, [this] { checkNetwork(); });
}

void LandingPage::preload() {
    VeskoEngine::i().addEventListener(EventType::FILE_LOAD_PROGRESS, this, &LandingPage::onProgress);
    _preloading = std::make_shared<PreLoadingProcess>();
    _preloading->addEventListener(DisplayEvent::COMPLETE, this, [this] {
        frameClock().delayCall(_scene, PAUSE_AFTER_PRELOADING, [this] { endInitialLoading(); });
    });
    _preloading->start();
}

void LandingPage::onProgress(const FileLoadProgressData& progress) {
    _scene->showProgress(progress.message);
}

void LandingPage::endInitialLoading() {
    VeskoEngine::i().removeEventListener(EventType::FILE_LOAD_PROGRESS, this, &LandingPage::onProgress);
    VcSound::i().playBgm(VcSound::BgmWonders);
    _scene->open();
}

void LandingPage::openRegistration() {
    IVeskoEngine& engine = VeskoEngine::i();
    engine.addEventListener(EventType::AFTER_REGISTRATION, this, &LandingPage::onRegistered);
    engine.movePage(GlobalConst::PAGE_REGISTRATION);
}

void LandingPage::onRegistered() {
    if (!_scene)
        return;
    IVeskoEngine& engine = VeskoEngine::i();
    engine.hideDialog(false);
    engine.showLoading(false);
    frameClock().delayCall(_scene, COVER_AGAIN_DELAY, [] { VeskoEngine::i().showLoading(false); });
    // The login waits out its 3 seconds under the cover that was put up again after 0.2.
    frameClock().delayCall(_scene, AUTO_LOGIN_DELAY, [this] { logIn(true); });
}

void LandingPage::onCredentials(const std::string& username, const std::string& password) {
    // An incomplete entry ends here, before the stored name and password are overwritten.
    if (username.empty() || password.empty()) {
        VeskoEngine::i().hideLoading();
        return;
    }
    // Kept in the shared configuration because logIn passes nothing but the `autoJoin` flag to the
    // login module.
    LorvaneConfig::i().UN = username;
    LorvaneConfig::i().PW = password;
    logIn(false);
}

void LandingPage::logIn(bool autoJoin) {
    VeskoEngine::i().showLoading(false);
    // One module serves every attempt. Its listeners are added only as it is made, so a later
    // attempt does not have its result handled twice.
    if (!_login) {
        _login = std::make_shared<LoginModule>();
        _login->addEventListener(EventType::LOGIN_SUCCESS, this, &LandingPage::onLoginSuccess);
        _login->addEventListener(EventType::LOGIN_FAIL, this, &LandingPage::onLoginFail);
        _login->addEventListener(LoginModule::LOGIN_SETBACK, this, [](const Setback& setback) {
            VeskoEngine::i().showGeneicPanel(setback.title, setback.message);
        });
    }
    _login->start(autoJoin);
}

void LandingPage::onLoginSuccess(const LoginSuccessData& login) {
    IVeskoEngine& engine = VeskoEngine::i();
    // Checked before setLoggedIn, so without a server state the engine is not marked as logged in
    // and the scene stays.
    if (!engine.serverState()) {
        engine.showGeneicPanel("ERROR", "Please, try again.");
        return;
    }
    engine.setLoggedIn(true);
    // An automatic login goes straight into the world; after any other the card is shown, and the
    // world waits for the enter button.
    if (login.autoLogin) {
        launchWorld();
        return;
    }
    _scene->showCard(engine.selfUser());
    engine.hideLoading();
}

void LandingPage::onLoginFail() {
    _scene->showStatus("Username/Password incorrect");
    VeskoEngine::i().hideLoading();
}

void LandingPage::logOut() {
    IVeskoEngine& engine = VeskoEngine::i();
    engine.setLoggedIn(false);
    _scene->hideCard();
    engine.showLoading(false);
    frameClock().delayCall(_scene, LOGOUT_COVER_SECONDS, [] { VeskoEngine::i().hideLoading(); });
}

void LandingPage::launchWorld() {
    tearDown();
    IVeskoEngine& engine = VeskoEngine::i();
    // The world is made at the first launch and kept; later logins start the same one again.
    if (!screens::world())
        engine.setWorld(std::make_shared<World>());
    runtime().stage().addChild(screens::world());
    screens::world()->start();
}

void LandingPage::onDisconnected() {
    IVeskoEngine& engine = VeskoEngine::i();
    // There may be no HUD yet if the connection drops before the world was entered.
    if (const auto hud = screens::mainUI())
        hud->setVisible(false);
    engine.chatEnable(false);
    engine.setLoggedIn(false);
    // `_preloading` is kept, so once it has loaded, the new scene goes from the network check
    // straight to endInitialLoading.
    createAssets();
}

} // namespace vesko
