/*
 * Shows a player's card through an opening in steps: start() builds the two cards if needed and
 * waits, continueOpening() asks for the buddy list and the balances, and the list's arrival fills
 * one card and slides it in. `_isStarted` is true only while such an opening is under way, not
 * while the card is visible. The card's buttons act on mCardUser, the player last filled in, since
 * mUser may already name the next one. Hiding calls off the pending steps, slides the card up and
 * ends in shutDown(), which keeps the built cards.
 */
#include "module/idfone/MobileIDFone.h"

#include "client/entity/BuddyInfo.h"
#include "client/entity/User.h"
#include "client/net/ClientEvent.h"
#include "client/net/LorvaneClient.h"
#include "common/LorvaneConfig.h"
#include "common/util/PriceUtil.h"
#include "display/DisplayConverter.h"
#include "display/Symbols.h"
#include "display/UtilM.h"
#include "module/idfone/MobileIDFoneConfig.h"
#include "module/uservar/UserVars.h"
#include "platform/core/FrameClock.h"
#include "platform/gpu/DisplayEvent.h"
#include "platform/gpu/TextField.h"
#include "platform/gpu/Texture.h"
#include "shell/IWorldLayer.h"
#include "shell/VeskoEngine.h"
#include "shell/preview/BuddyImageLoader.h"
#include "shell/sound/VcSound.h"
#include "widgets/PanelParts.h"

namespace vesko {

namespace {

/// The first opening builds both cards, which takes a while; later ones only refill one.
constexpr double FIRST_OPENING_WAIT = 1;
constexpr double OPENING_WAIT = 0.1;
constexpr double SLIDE_TIME = 0.3;
/// Lets the button's click be heard before the panel's textures are made.
constexpr double PANEL_WAIT = 1;

constexpr double CARD_X = 512;
constexpr double NAME_X_BESIDE_BADGE = -275;
constexpr double NAME_X_ALONE = -329;
constexpr double PORTRAIT_SIZE = 80;
constexpr Point REPORT_CONFIRMATION_PLACE{512, 384};

// A symbol without art gives an empty sprite, so the caller gets an object either way. The sprite
// is named after its symbol.
std::shared_ptr<Sprite> buildSymbol(std::string_view symbol, const TriggerHandler& onButton) {
    const auto art = makeSymbol(symbol);
    const auto built = art ? DisplayConverter::generateSprite(*art, true, {}, onButton) : std::make_shared<Sprite>();
    built->setName(std::string(symbol));
    return built;
}

// A missing user and a user without an id both give an empty string, which onButton() takes as
// nobody to act on.
std::string idOf(const std::shared_ptr<User>& user) {
    return user ? user->id.value_or("") : std::string();
}

} // namespace

MobileIDFone::MobileIDFone() = default;
MobileIDFone::~MobileIDFone() = default;

void MobileIDFone::start() {
    // A tap during an opening begins no second one. The player is read from mUser only when the
    // buddy list comes, so a user set in the meantime is the one shown.
    if (_isStarted)
        return;
    if (!mUser || !VeskoEngine::i().selfUser())
        return;
    _isStarted = true;

    if (!mMyIdfone || !mOtherIdfone) {
        build();
        frameClock().delayCall(mOpening, FIRST_OPENING_WAIT, [this] { continueOpening(); });
    } else {
        frameClock().delayCall(mOpening, OPENING_WAIT, [this] { continueOpening(); });
    }
}

void MobileIDFone::build() {
    mMyIdfone = buildSymbol("MyIDFone", {this, &MobileIDFone::onButton});
    mOtherIdfone = buildSymbol("OtherIDFone", {this, &MobileIDFone::onButton});
    // A card is no dialog, and the room around it stays open to the finger; a tap on the card is the card's all the
    // same, and no walk and no other card.
    for (const auto& card : {mMyIdfone, mOtherIdfone}) {
        if (!card)
            continue;
        card->setCatchesTouches(true);
        card->addEventListener(DisplayEvent::TOUCH, this, [](Event& event, const Touch&) { event.stopPropagation(); });
    }
    resetAllIDFone();
}

void MobileIDFone::continueOpening() {
    const auto client = VeskoEngine::i().client();
    if (!client) {
        // Without a connection the opening ends here, and the flag has to drop or start() would
        // turn away each later tap.
        _isStarted = false;
        return;
    }
    client->addListener(ClientEvent::BUDDY_LIST, this, &MobileIDFone::onBuddyList);
    client->requestListBuddy();
    // Should the wait run out, its callback is cancelOpening(), which takes the listener off and
    // lets a new opening begin.
    mAnswer.start();

    // The balances are those of whoever is logged in on the connection of now.
    if (!mUserVar || mFundConnection.get() != client.get()) {
        mUserVar = std::make_shared<UserVars>();
        mUserVar->addEventListener(UserVars::EVENT_FUND_UPDATE, this, &MobileIDFone::onFundUpdate);
        mUserVar->start();
        mFundConnection = client.get();
        // Blanks the figures of the connection before, which would otherwise stand on the card
        // until the new ones come.
        setPartText(mMyIdfone, "txt_star", "");
        setPartText(mMyIdfone, "txt_ecoin", "");
    }
    mUserVar->update();
}

void MobileIDFone::onBuddyList(const RecordList<BuddyInfo>& buddies) {
    if (const auto client = VeskoEngine::i().client())
        client->removeListener(ClientEvent::BUDDY_LIST, this, &MobileIDFone::onBuddyList);
    mAnswer.stop();
    if (!_isStarted || !mUser)
        return;
    mBuddyList = buddies;
    fill();
    show();
}

void MobileIDFone::fill() {
    const auto self = VeskoEngine::i().selfUser();
    // Both cards go out of sight first, because the new player may need the other card than the
    // one now showing.
    resetAllIDFone();
    // From here on the buttons and the check for late portraits go by this pointer, so a setUser()
    // for the next opening does not redirect them.
    mCardUser = mUser;
    const User& user = *mCardUser;
    const std::string id = idOf(mCardUser);

    const bool own = self && id == idOf(self);
    mCurTarget = own ? mMyIdfone : mOtherIdfone;
    if (own && mUserVar)
        mUserVar->update();

    setPartText(mCurTarget, "txt_level", "Level: " + std::to_string(user.level));
    showPart(mCurTarget, "mc_pm", user.isPremiumMember);
    if (const auto name = UtilM::getChild<TextField>(mCurTarget, "txt_name")) {
        // The name moves 54 units to the right, from -329 to -275, when the premium badge is shown
        // beside it.
        name->setX(user.isPremiumMember ? NAME_X_BESIDE_BADGE : NAME_X_ALONE);
        setPartText(mCurTarget, "txt_name", user.isPremiumMember ? "Premium Member: " + id : id);
    }

    showCentred(UtilM::getChild<Sprite>(mCurTarget, "mc_img"), nullptr);
    BuddyImageLoader::i().get80x80(id)->addEventListener(ImagePreviewLoader::COMPLETE, this, &MobileIDFone::onPortrait);

    setPartText(mCurTarget, "txt_levelname", MobileIDFoneConfig::levelTitle(user.level, user.gender.value_or("")));

    if (!own) {
        // Buddies are matched by username against the card's id; a null entry or one without a
        // username never matches. A buddy gets mc_already in place of the three buttons.
        const bool buddy = std::ranges::any_of(
            mBuddyList, [&](const auto& entry) { return entry && entry->username && *entry->username == id; });
        showPart(mCurTarget, "mc_already", buddy);
        for (const std::string_view button : {"btn_add", "btn_report", "btn_ignore"})
            showPart(mCurTarget, button, !buddy);
    }
}

void MobileIDFone::onPortrait(const PreviewPicture& picture) {
    // A picture that comes late, when the card shows somebody else already, is not theirs.
    if (!picture.png || !mCurTarget || picture.username != idOf(mCardUser))
        return;
    const auto holder = UtilM::getChild<Sprite>(mCurTarget, "mc_img");
    if (!holder)
        return;
    // Clears the holder first, so a second picture for the same player does not pile up on the
    // first.
    holder->removeChildren(true);
    const auto portrait = holder->addNew<Image>(Texture::fromBitmap(*picture.png));
    // Moves the picture back by half of 80 on both axes, to -40 and -40, so that its centre lies
    // on the holder's origin.
    portrait->setPosition(-PORTRAIT_SIZE / 2, -PORTRAIT_SIZE / 2);
}

void MobileIDFone::show() {
    // Whatever panel is still open or on its way belongs to the card before, which may have been sliding away.
    closePanels();
    IVeskoEngine& engine = VeskoEngine::i();
    if (const auto layer = engine.worldLayer())
        layer->addSprite(mCurTarget, IWorldLayer::LAYER_TOP);
    mCurTarget->setPosition(CARD_X, HIDDEN_Y);
    // The old slide has to be stopped before the new one starts. A tween still pulling the card up
    // would work against this one, and its completion would call shutDown() on the card just
    // opened.
    mSlide.cancelPending();
    frameClock().removeTweens(mCurTarget.get());
    frameClock().tween(mSlide, mCurTarget, SLIDE_TIME).y(SHOWN_Y);
    LorvaneConfig::i().setWorldActive(true);
    // The opening is over once the card is on its way in; from now on start() accepts the next
    // tap, which refills the card.
    _isStarted = false;
}

void MobileIDFone::onFundUpdate() {
    // The balances go to the player's own card, whichever card is showing.
    if (!mMyIdfone || !mUserVar)
        return;
    PriceUtil::onShowPrice(UtilM::getChild<TextField>(mMyIdfone, "txt_ecoin"), mUserVar->eCoinBalance());
    PriceUtil::onShowPrice(UtilM::getChild<TextField>(mMyIdfone, "txt_star"), mUserVar->starBalance());
}

void MobileIDFone::onButton(Event& event) {
    // Keeps this object alive to the end of the handler, whatever the engine calls below let go
    // of.
    const auto self = shared(this);
    VcSound::i().playEffect(VcSound::SfxClick);
    const std::string button = pressedName(event);
    const std::string username = idOf(mCardUser);
    const auto client = VeskoEngine::i().client();

    if (button == "btn_close") {
        onHideIDFone(SLIDE_TIME);
    } else if (button == "btn_add" && !username.empty()) {
        // The request leaves at once, before the panel opens. The panel's btn_ok and btn_cancel
        // therefore only close things; they neither send nor withdraw it. Ignoring works in the
        // same way.
        if (client)
            client->requestInviteBuddy(username);
        openPanel(mConfirmInvite, "ConfirmInvite", username);
    } else if (button == "btn_ignore" && !username.empty()) {
        if (client)
            client->requestAddIgnoreUser(username);
        openPanel(mConfirmIgnore, "ConfirmIgnore", username);
    } else if (button == "btn_report" && !username.empty()) {
        // The reason is chosen by a later tap on another panel, so the name is kept for it here.
        mReported = username;
        openPanel(mReport, "Report", username);
    } else if (button.starts_with("btn_report") && button.size() == std::string_view("btn_report0").size()) {
        // The last character is the index into REPORT_CASE: btn_report1 gives 1, which is
        // ANNOYING_BOTHERSOME. A character below '0' wraps to a huge unsigned number and '7' is
        // simply too large, so the one range check refuses both.
        const auto reason = static_cast<std::size_t>(button.back() - '0');
        if (reason >= REPORT_CASE.size() || !mReport || mReported.empty())
            return;
        if (client)
            client->requestReportUser(mReported, REPORT_CASE[reason]);
        openReportConfirmation();
    } else if (button == "btn_ok") {
        // Agreeing closes the panel and sends the card away as well; btn_cancel closes the panel
        // alone and leaves the card.
        closePanel(panelOf(event.currentTargetAs<DisplayObject>()));
        onHideIDFone(SLIDE_TIME);
    } else if (button == "btn_cancel") {
        closePanel(panelOf(event.currentTargetAs<DisplayObject>()));
    }
}

void MobileIDFone::openPanel(std::shared_ptr<Sprite>& slot, std::string_view symbol, const std::string& username) {
    // A panel of the same kind that is still open gives way to the new one.
    closePanel(slot);
    slot = buildSymbol(symbol, {this, &MobileIDFone::onButton});
    // The delayed call holds the panel weakly: if the panel is destroyed within the second,
    // shared() gives null and nothing is shown. The name is captured by value, so a refilled card
    // does not change the text.
    frameClock().delayCall(mPanels, PANEL_WAIT, [this, panel = Weak<Sprite>(slot.get()), username] {
        const auto shown = shared(panel.get());
        if (!shown)
            return;
        setPartText(shown, "txt", "This user " + username + " is:");
        VeskoEngine::i().showDialog(shown, true, false);
    });
}

void MobileIDFone::openReportConfirmation() {
    if (!mConfirmReport) {
        mConfirmReport = buildSymbol("ConfirmReport", {this, &MobileIDFone::onButton});
        mConfirmReport->setPosition(REPORT_CONFIRMATION_PLACE.x, REPORT_CONFIRMATION_PLACE.y);
    }
    VeskoEngine::i().showDialog(mConfirmReport, false, false);
}

std::shared_ptr<Sprite> MobileIDFone::panelOf(const DisplayObject* button) const {
    // Climbs from the button through its parents until one of them is a panel in one of the four
    // slots. A button on a card reaches the root without a match.
    for (const DisplayObject* part = button; part; part = part->parent()) {
        for (const auto* panel : {&mReport, &mConfirmInvite, &mConfirmIgnore, &mConfirmReport}) {
            if (*panel && panel->get() == part)
                return *panel;
        }
    }
    return nullptr;
}

void MobileIDFone::closePanel(const std::shared_ptr<Sprite>& panel) {
    if (!panel)
        return;
    VeskoEngine::i().removeDialog(panel.get());
    // The report confirmation is kept; the others are built anew at each press.
    if (panel != mConfirmReport) {
        for (auto* slot : {&mReport, &mConfirmInvite, &mConfirmIgnore}) {
            if (*slot == panel) {
                DisplayConverter::destroyPanel(panel);
                slot->reset();
            }
        }
    }
}

void MobileIDFone::closePanels() {
    // Panels still in their wait are called off along with those on screen.
    mPanels.cancelPending();
    for (const auto& panel : {mConfirmReport, mReport, mConfirmInvite, mConfirmIgnore})
        closePanel(panel);
}

void MobileIDFone::onHideIDFone(double seconds) {
    // Whatever was on its way to the card would land on a card that is no longer shown.
    cancelOpening();
    if (!mCurTarget)
        return;
    mSlide.cancelPending();
    frameClock().removeTweens(mCurTarget.get());
    // Zero seconds puts the card away in one step. No tween runs, so there is no completion and
    // this path does not call shutDown() itself.
    if (seconds == 0) {
        mCurTarget->setY(HIDDEN_Y);
        return;
    }
    // shutDown() waits for the end of the slide, because it lets go of mCurTarget.
    frameClock().tween(mSlide, mCurTarget, seconds).y(HIDDEN_Y).onComplete([this] { shutDown(); });
}

void MobileIDFone::cancelOpening() {
    // Calls off each wait that could carry an opening further. A card already on screen stays
    // where it is.
    mOpening.cancelPending();
    mPanels.cancelPending();
    mAnswer.stop();
    if (const auto client = VeskoEngine::i().client())
        client->removeListener(ClientEvent::BUDDY_LIST, this, &MobileIDFone::onBuddyList);
    _isStarted = false;
}

void MobileIDFone::resetAllIDFone() {
    for (const auto& card : {mMyIdfone, mOtherIdfone}) {
        if (card)
            card->setPosition(CARD_X, HIDDEN_Y);
    }
}

void MobileIDFone::shutDown() {
    const auto self = shared(this);
    mSlide.cancelPending();
    if (mCurTarget)
        frameClock().removeTweens(mCurTarget.get());
    closePanels();
    // An opening that has begun meanwhile keeps its own user.
    if (!_isStarted)
        mUser = nullptr;
    mCardUser = nullptr;
    mCurTarget = nullptr;
}

} // namespace vesko
