/*
 * Draws one landing page and reports presses through signals. Its objects are kept in groups for
 * before login, after login and both, which show and hide put on the scene or take off as a whole.
 * The constructor sets up the loading look, prepare adds further parts, and open asks for the join
 * animation; when that clip arrives, onJoinClip ends the loading and shows the buttons. So prepare
 * has to run before open, and showCard and hideCard need the login bar that onJoinClip makes.
 */
#include "module/landing/LandingScene.h"

#include "display/AssetRegistry.h"
#include "display/DisplayConverter.h"
#include "display/Symbols.h"
#include "display/UtilM.h"
#include "display/emberwick/EmberWickManager.h"
#include "module/landing/AvatarSlot.h"
#include "module/landing/LoadingMessage.h"
#include "module/landing/LoginSlot.h"
#include "module/landing/NewsPanel.h"
#include "module/panel/PanelWhatIsVesko.h"
#include "platform/core/FrameClock.h"
#include "platform/gpu/AnimatedClip.h"
#include "platform/gpu/Button.h"
#include "platform/gpu/TextField.h"
#include "shell/VeskoEngine.h"
#include "shell/sound/VcSound.h"

namespace vesko {

namespace {

constexpr Point LOGO_PLACE{17, 17};
constexpr Point LEGAL_PLACE{345, 751};
constexpr Point LOADING_PLACE{440, 547};
constexpr Point PROGRESS_PLACE{290, 637};
constexpr Rect STATUS_BOX{540, 692, 460, 34};
constexpr Rect VERSION_BOX{5, 723, 200, 40};
constexpr Point NEWS_PLACE{61, 394};
constexpr Point SETTINGS_PLACE{924, 12};
constexpr Point INFORMATION_PLACE{603, 598};
constexpr Point JOIN_PLACE{770, 504};
/// The buttons to log in and to log out take turns here.
constexpr Point LOGIN_PLACE{760, 598};
constexpr Point LOGIN_BAR_PLACE{0, 293};
constexpr Point CARD_PLACE{551, 412};
constexpr Point ENTER_PLACE{780, 398};

/// Lettering is rasterised at twice the size, to stay crisp on a dense screen.
constexpr double SHARP = 2;
constexpr int LOADING_FPS = 8;
constexpr int JOIN_FPS = 30;
constexpr double JOIN_SCALE = 1.1;
constexpr double STATUS_SECONDS = 3;

// Returns the object with its own type, so that it can be made, named and placed in one
// expression.
template <class T>
std::shared_ptr<T> placed(std::shared_ptr<T> object, std::string name, Point place) {
    object->setName(std::move(name));
    object->setPosition(place.x, place.y);
    return object;
}

// The box gives both the size of the field and its place.
std::shared_ptr<TextField> whiteText(std::string name, const Rect& box, std::string font, double size) {
    return placed(std::make_shared<TextField>(box.width, box.height, "", std::move(font), size, 0xFFFFFF),
                  std::move(name), {box.x, box.y});
}

} // namespace

LandingScene::LandingScene() {
    // Added first, so that it lies beneath the rest.
    addNew<Image>(EmbeddedResource.texture("landingbg"));
    _general = {placed(DisplayConverter::generateImage(*makeSymbol("LegalNoticeMC"), SHARP), "legal", LEGAL_PLACE),
                placed(DisplayConverter::generateImage(*makeSymbol("LogoMC"), SHARP), "logo", LOGO_PLACE)};
    show(_general);

    // Made now, but not on the scene until showProgress brings the first message.
    _progress = placed(std::make_shared<LoadingMessage>(), "progress", PROGRESS_PLACE);
    EmberWickManager::i().getMovieClip(
        makeSymbol<vg::Clip>("InitialPageLoadingMC"), "InitialPageLoading", this,
        [this](const std::shared_ptr<AnimatedClip>& clip) { onLoadingClip(clip); }, LOADING_FPS);

    _status = whiteText("status", STATUS_BOX, "VAG Round", 17);
    // Only the start of this group: prepare appends the card and the enter button.
    _afterLogin = {makeButton("LogoutLangingMC", "btnLogout", LOGIN_PLACE, [this] { logoutPressed.dispatch(); })};
}

void LandingScene::onLoadingClip(const std::shared_ptr<AnimatedClip>& clip) {
    // An atlas that had to be built may come after the loading has ended.
    if (!_progress) {
        UtilM::disposeMovieClip(clip);
        return;
    }
    _loadingClip = placed(clip, "loading", LOADING_PLACE);
    _loadingClip->setLoop(true);
    _loadingClip->play();
    addChild(_loadingClip);
}

void LandingScene::prepare() {
    const auto news = placed(std::make_shared<NewsPanel>(), "news", NEWS_PLACE);
    news->start();
    // Merely stored here, like the two buttons below; they appear when onJoinClip shows the whole
    // group.
    _general.push_back(news);
    _general.push_back(
        makeButton("BtnLandingSettingMC", "btnLandingSetting", SETTINGS_PLACE, [] { VeskoEngine::i().openSetting(); }));
    _general.push_back(makeButton("BtnWhatIsVeskoMC", "btnWhatIsVesko", INFORMATION_PLACE, [] {
        VeskoEngine::i().showDialog(std::make_shared<PanelWhatIsVesko>(), false, true);
    }));

    _card = placed(std::make_shared<AvatarSlot>(), "card", CARD_PLACE);
    _afterLogin.push_back(_card);
    _afterLogin.push_back(makeButton("EnterBtnNewMC", "btnEnter", ENTER_PLACE, [this] { enterPressed.dispatch(); }));
}

void LandingScene::showProgress(std::string text) {
    // Messages that come after the loading has ended are dropped.
    if (!_progress)
        return;
    addChild(_progress);
    _progress->setText(std::move(text));
}

void LandingScene::open() {
    const auto version = whiteText("version", VERSION_BOX, "Arial", 10);
    version->setBold(true);
    version->setHAlign(HAlign::Left);
    version->setVAlign(VAlign::Bottom);
    version->setText(std::string(LorvaneConfig::VERSION));
    addChild(version);

    // The loading look stays until this clip is delivered, which is why endLoading is called in
    // onJoinClip and not here.
    EmberWickManager::i().getMovieClip(
        makeSymbol<vg::Clip>("BtnJoinDefault"), "com.lorvane.lorvaneair.module.landing.BtnJoinDefault", this,
        [this](const std::shared_ptr<AnimatedClip>& clip) { onJoinClip(clip); }, JOIN_FPS);
}

void LandingScene::endLoading() {
    // A null `_progress` is the sign that the loading is over; showProgress and onLoadingClip both
    // test it, so it is cleared before anything is freed.
    const auto progress = std::exchange(_progress, nullptr);
    DisplayConverter::destroyPanel(progress);
    removeChild(progress, true);
    removeChild(_status);
    removeChild(_loadingClip);
    // Clearing the member as well leaves no pointer to a clip that has been disposed of.
    UtilM::disposeMovieClip(std::exchange(_loadingClip, nullptr));
}

void LandingScene::onJoinClip(const std::shared_ptr<AnimatedClip>& clip) {
    endLoading();

    placed(clip, "btnJoin", JOIN_PLACE)->setScale(JOIN_SCALE);
    clip->play();
    // This clip does not come from makeButton, so its touches are turned into presses here. A
    // touch counts when it ends, unless it was cancelled.
    clip->addEventListener(DisplayEvent::TOUCH, this, [this](const Touch& touch) {
        if (touch.ended() && !touch.cancelled)
            press([this] { joinPressed.dispatch(); });
    });
    _beforeLogin = {clip, makeButton(
                              "BtnLogin", "btnLogin", LOGIN_PLACE, [this] { openLoginBar(); }, SHARP)};
    show(_beforeLogin);
    show(_general);

    _loginBar = placed(addNew<LoginSlot>(), "loginBar", LOGIN_BAR_PLACE);
    // Hidden until openLoginBar. The flag matters beyond the drawing, as press ignores the buttons
    // while the bar is visible.
    _loginBar->setVisible(false);
    _loginBar->addEventListener(DisplayEvent::COMPLETE, this,
                                [this] { credentialsEntered.dispatch(_loginBar->username(), _loginBar->password()); });
}

std::shared_ptr<Button> LandingScene::makeButton(std::string_view symbol, std::string name, Point place,
                                                 std::function<void()> act, double sharpness) {
    auto button = placed(DisplayConverter::generateButton(*makeSymbol(symbol), {}, sharpness), std::move(name), place);
    // Going through press gives each of these buttons the click sound and the check for an open
    // login bar.
    button->addEventListener(DisplayEvent::TRIGGERED, this, [this, act = std::move(act)] { press(act); });
    return button;
}

void LandingScene::press(const std::function<void()>& act) {
    // The bar's native fields would lie above whatever a button opened.
    if (_loginBar && _loginBar->visible())
        return;
    VcSound::i().playEffect(VcSound::SfxClick);
    act();
}

void LandingScene::openLoginBar() {
    // showCard takes the bar off the scene and hideCard does not put it back, so it has to be
    // added again for a login after a logout.
    addChild(_loginBar);
    _loginBar->setVisible(true);
}

void LandingScene::showStatus(std::string text) {
    _status->setText(std::move(text));
    addChild(_status);
    // Without this, a text shown 2 seconds after another would vanish with the first one's timer,
    // after 1 second instead of 3.
    _statusShown.cancelPending();
    frameClock().delayCall(_statusShown, STATUS_SECONDS, [this] { removeChild(_status); });
}

void LandingScene::showCard(const std::shared_ptr<User>& user) {
    _loginBar->setEnabled(false);
    // The bar belongs to none of the groups, so hiding `_beforeLogin` would leave it on the scene.
    removeChild(_loginBar);
    _card->start(user);
    hide(_beforeLogin);
    show(_afterLogin);
}

// Undoes showCard, except that the login bar is only enabled; the player opens it again with the
// login button.
void LandingScene::hideCard() {
    _loginBar->setEnabled(true);
    show(_beforeLogin);
    hide(_afterLogin);
    show(_general);
}

void LandingScene::tearDown() {
    // What is not on show just now holds pictures too.
    for (const Group& group : {_beforeLogin, _afterLogin, _general, Group{_progress, _loginBar}})
        show(group);
    // The pictures are freed while the groups are children of this scene; leaving the parent comes
    // last.
    DisplayConverter::destroyPanel(this);
    removeFromParent(true);
}

void LandingScene::show(const Group& group) {
    for (const auto& object : group)
        addChild(object);
}

// What is taken off stays owned by its group and is not disposed of, so show can bring it back.
void LandingScene::hide(const Group& group) {
    for (const auto& object : group)
        removeChild(object);
}

} // namespace vesko
