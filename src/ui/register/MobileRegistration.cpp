#include "ui/register/MobileRegistration.h"

#include "client/entity/Avatar.h"
#include "client/entity/SiteReferrer.h"
#include "client/net/LorvaneClient.h"
#include "client/net/PasswordProof.h"
#include "common/EventType.h"
#include "display/DisplayConverter.h"
#include "display/UtilM.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Text.h"
#include "platform/gpu/Button.h"
#include "platform/gpu/TextField.h"
#include "platform/window/Runtime.h"
#include "shell/BuildPanel.h"
#include "shell/VeskoEngine.h"
#include "shell/sound/VcSound.h"
#include "ui/register/AvatarSelection.h"
#include "ui/register/InputUserData.h"
#include "widgets/PanelParts.h"

namespace vesko {

namespace {

constexpr Rect ALERT_TEXT{-242, -36, 220, 71};
constexpr Rect SUGGESTION_TEXT{12, -32, 150, 26};
constexpr double SKIN_MARKER_OFFSET = 20;
constexpr std::string_view SKIN_BUTTON = "btn_skin";
constexpr std::uint32_t INK = 0x15406D;
/// The birthday is not asked for; the server is sent this one.
constexpr int BIRTH_MONTH = 1;
constexpr int BIRTH_DAY = 1;
constexpr int BIRTH_YEAR = 99;
/// A parent's address is given, so chat is the one that a guardian looks after.
constexpr std::string_view CHAT_MODE = "GUARDIAN_CHAT";
constexpr std::string_view NO_INVITER = "##0";
constexpr std::string_view INVITED_BY = "##1#";

std::shared_ptr<TextField> balloonText(const Rect& box, double size) {
    auto text = std::make_shared<TextField>(box.width, box.height, "", "VAG Round", size, INK);
    text->setName("txt");
    text->setPosition(box.x, box.y);
    text->setTouchable(false);
    return text;
}

} // namespace

MobileRegistration::MobileRegistration() {
    setName("registration");
}

MobileRegistration::~MobileRegistration() = default;

void MobileRegistration::start() {
    mClient = std::make_shared<LorvaneClient>();
    mClient->addListener(ClientEvent::ON_CONNECT, this, &MobileRegistration::onConnect);
    mClient->addListener(ClientEvent::IO_ERROR, this, [this](const std::string&) { onConnectionLost(); });
    mClient->addListener(ClientEvent::SECURITY_ERROR, this, [this](const std::string&) { onConnectionLost(); });
    mClient->addListener(ClientEvent::ON_CLOSE, this, &MobileRegistration::onConnectionLost);
    const LoginEndpoint endpoint = LorvaneConfig::i().LOGIN_SERVER_OBJ();
    mAnswer.start();
    mClient->connect(endpoint.hostname, static_cast<std::uint32_t>(endpoint.port));
}

void MobileRegistration::onConnect() {
    mClient->removeListener(ClientEvent::ON_CONNECT, this, &MobileRegistration::onConnect);
    mClient->addListener(ClientEvent::REGISTER_USER_OK, this, &MobileRegistration::onRegistered);
    mClient->addListener(ClientEvent::REGISTER_USER_INVALID, this, &MobileRegistration::onRefused);
    mClient->addListener(ClientEvent::REGISTER_USER_ALREADY_EXISTS, this, &MobileRegistration::onNameTaken);
    mClient->addListener(ClientEvent::REGISTER_USER_OK_ACTIVATION, this, &MobileRegistration::onAwaitingActivation);

    mRegistration = addNew<Sprite>();
    mRegistration->setName("registrationView");
    // The cover shows until the view has been set up: before that its fields have no prompts, its balloons are
    // empty and its play button is not yet wired to the form.
    mRegistration->setVisible(false);
    buildPanel("Registration", *mRegistration, {this, &MobileRegistration::onButton});
    frameClock().delayCall(this, FIRST_READY_CHECK, [this] { checkReady(); });
}

void MobileRegistration::onConnectionLost() {
    // Whatever is under way now waits in vain, and the player is told so when the patience runs out.
    mAnswer.start();
}

void MobileRegistration::checkReady() {
    if (!UtilM::getChild(mRegistration, "mc_alert")) {
        frameClock().delayCall(this, READY_RECHECK, [this] { checkReady(); });
        return;
    }
    showView();
}

void MobileRegistration::showView() {
    mAnswer.stop();
    mAlert = UtilM::getChild<Sprite>(mRegistration, "mc_alert");
    mAlert->setVisible(false);
    mAlert->addChild(balloonText(ALERT_TEXT, 17));

    placeSkinMarker(0);

    mSuggestion = UtilM::getChild<Sprite>(mRegistration, "mc_suggestion");
    if (mSuggestion) {
        mSuggestion->setVisible(false);
        mSuggestion->addChild(balloonText(SUGGESTION_TEXT, 20));
    }

    mAvatarSelection = std::make_shared<AvatarSelection>();
    mAvatarSelection->setName("avatarSelection");
    mAvatarSelection->setClient(mClient);
    mAvatarSelection->setRefreshBtn(UtilM::getChild<Button>(mRegistration, "btn_refresh"));
    mAvatarSelection->setSelection(UtilM::getChild(mRegistration, "mc_selection"));
    mAvatarSelection->answered.add(this, [this] { mAnswer.stop(); });
    mRegistration->addChild(mAvatarSelection);
    mRegistration->addChild(mAlert);
    if (mSuggestion)
        mRegistration->addChild(mSuggestion);

    mInputUserData = std::make_shared<InputUserData>();
    mInputUserData->setClient(mClient);
    mInputUserData->setParent(mRegistration);
    mInputUserData->start();
    // A panel that opens over the screen (the settings, by the menu key) brings the cover up above it.
    IVeskoEngine& engine = VeskoEngine::i();
    engine.addEventListener(EventType::LOADING_SHOW, this, [this] {
        mInputUserData->setVisible(false);
        mWheelOverForm = false;
    });
    engine.addEventListener(EventType::LOADING_HIDE, this, [this] {
        mInputUserData->setVisible(true);
        mWheelOverForm = false;
    });
    raiseForm();
    mRegistration->setVisible(true);

    frameClock().delayCall(this, AVATAR_START_DELAY, [this] {
        // A line lost while the form was being built leaves the patience to tell the player.
        mAnswer.start();
        if (mClient->isConnected())
            mAvatarSelection->start();
    });
}

void MobileRegistration::onButton(Event& event) {
    if (mClosed)
        return;
    VcSound::i().playEffect(VcSound::SfxClick);
    const std::string button = pressedName(event);
    if (button == "btn_close") {
        shutDown();
    } else if (button == "btn_refresh") {
        if (mAvatarSelection)
            mAvatarSelection->refresh();
    } else if (button.starts_with(SKIN_BUTTON) && button.size() == SKIN_BUTTON.size() + 1) {
        onSkin(button.back() - '0');
    } else if (button == "btn_terms") {
        openWebPage("/termspopup.html");
    } else if (button == "btn_chat") {
        openWebPage("/codeofconductpopup.html");
    } else if (button == "btn_play") {
        onRequestPlay();
    }
}

void MobileRegistration::onSkin(int tone) {
    if (tone < 0 || tone >= AvatarSelection::SKIN_TONES || !mAvatarSelection)
        return;
    mAvatarSelection->setSkin(tone);
    placeSkinMarker(tone);
}

void MobileRegistration::placeSkinMarker(int tone) {
    const auto marker = UtilM::getChild(mRegistration, "mc_skinSelection");
    const auto button = UtilM::getChild(mRegistration, std::string(SKIN_BUTTON) + std::to_string(tone));
    if (marker && button)
        marker->setPosition(button->x() + SKIN_MARKER_OFFSET, button->y());
}

void MobileRegistration::openWebPage(std::string_view page) {
    runtime().openAddress(Address(LorvaneConfig::i().WEB_SERVER).path(page));
}

void MobileRegistration::onRequestPlay() {
    if (!mInputUserData || !mAvatarSelection)
        return;
    const auto avatar = mAvatarSelection->avatar();
    if (!avatar)
        return;

    mSentName = mInputUserData->username();
    mSentPassword = mInputUserData->pw();
    const std::string ad1 =
        mInputUserData->hasInvite() ? std::string(INVITED_BY) + mInputUserData->invite() : std::string(NO_INVITER);
    auto referrer = SiteReferrer::make();
    referrer->indexPage = "null";
    referrer->httpreferrer = "null";
    const std::string email = toLower(mInputUserData->email());

    mClient->requestRegisterUser(mSentName, passwordDigest(mSentPassword), BIRTH_MONTH, BIRTH_DAY, BIRTH_YEAR,
                                 LorvaneConfig::LANG, email, avatar->gender.value_or("female"), CHAT_MODE, ad1, "False",
                                 *avatar, *referrer);
    if (const auto play = UtilM::getChild<Button>(mRegistration, "btn_play"))
        play->setEnabled(false);
    mSignUpSent = true;
    mAnswer.start();
    // The wheel turns over the form from the tap on, so that the player sees that it was taken; it stays up through
    // the login that follows a sign-up.
    VeskoEngine::i().showLoading(false);
    mWheelOverForm = true;
}

bool MobileRegistration::takeAnswer() {
    if (!std::exchange(mSignUpSent, false))
        return false;
    mAnswer.stop();
    return true;
}

void MobileRegistration::onRegistered() {
    if (!takeAnswer())
        return;
    LorvaneConfig& config = LorvaneConfig::i();
    config.UN = mSentName;
    config.PW = mSentPassword;
    shutDown();
    // The closing takes down the cover that the page change put up, but the landing page only logs in later, and the
    // player is waiting for that.
    VeskoEngine::i().showLoading(false);
    // The screen is gone by then, so the engine keeps the announcement.
    IVeskoEngine& engine = VeskoEngine::i();
    frameClock().delayCall(&engine, AFTER_REGISTRATION_DELAY,
                           [] { VeskoEngine::i().dispatchEventWith(EventType::AFTER_REGISTRATION); });
}

void MobileRegistration::onRefused() {
    if (!takeAnswer())
        return;
    mInputUserData->showAlert("Sorry,\nPlease check the form and try again.", InputUserData::Topic::Username);
    reopenForm();
}

void MobileRegistration::onNameTaken() {
    if (!takeAnswer())
        return;
    mInputUserData->showMark("mc_check_username", true);
    mInputUserData->showAlert("Sorry,\nThis username is already existed!", InputUserData::Topic::Username);
    reopenForm();
}

void MobileRegistration::onAwaitingActivation() {
    if (!takeAnswer())
        return;
    mInputUserData->showAlert("Nearly there!\nA grown-up must say yes in the e-mail we sent first.",
                              InputUserData::Topic::Email);
    reopenForm();
}

void MobileRegistration::reopenForm() {
    // A panel that has come over the wheel meanwhile stays on top, and takes the cover with it when it closes.
    if (std::exchange(mWheelOverForm, false))
        raiseForm();
    mInputUserData->onEnablePlayBtn();
}

void MobileRegistration::raiseForm() {
    // Above the loading cover, which stays up beneath it until the screen closes.
    runtime().stage().addChild(shared(this));
    mInputUserData->setVisible(true);
}

void MobileRegistration::shutDown() {
    if (std::exchange(mClosed, true))
        return;
    mAnswer.stop();
    // The cover that hides the form comes down below, and the form must not come back for it.
    dropListeners();
    if (mInputUserData)
        mInputUserData->shutDown();
    if (mAvatarSelection)
        mAvatarSelection->shutDown();
    if (mClient) {
        mClient->removeAllListener();
        mClient->close();
    }
    if (mRegistration)
        DisplayConverter::destroyPanel(mRegistration);
    VeskoEngine::i().hideLoading();
    Module::shutDown();
}

} // namespace vesko
