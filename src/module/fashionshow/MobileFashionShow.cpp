/*
 * Runs a show room from its first widget to its teardown. `start` queues the widget makers,
 * `buildNext` works through them, and `onWidgetsBuilt` takes the room's moves and looks over from
 * the world. After a short delay `setUpStage` and `setUpGame` connect the collaborators and ask
 * the server for the show's record. The collaborators share `_context`, whose widgets must be made
 * before either set-up step reads them. The exit button and `shutDown` both lead to `tearDown`.
 */
#include "module/fashionshow/MobileFashionShow.h"

#include "client/entity/Room.h"
#include "client/entity/User.h"
#include "client/fashionshow/FashionShowClient.h"
#include "client/net/LorvaneClient.h"
#include "common/EventType.h"
#include "common/GlobalConst.h"
#include "display/DisplayConverter.h"
#include "display/LoadedSprite.h"
#include "display/UtilM.h"
#include "module/Screens.h"
#include "module/fashionshow/ShowFlow.h"
#include "module/fashionshow/ShowPosing.h"
#include "module/fashionshow/ShowResults.h"
#include "module/fashionshow/ShowStage.h"
#include "module/fashionshow/ui/ExitConfirmPanel.h"
#include "module/fashionshow/ui/FinalResultPanel.h"
#include "module/fashionshow/ui/FinalThemePanel.h"
#include "module/fashionshow/ui/StageTV.h"
#include "module/fashionshow/ui/ThemeSelectionPanel.h"
#include "module/fashionshow/ui/TimerNotification.h"
#include "module/fashionshow/ui/UserScoreBoard.h"
#include "module/fashionshow/ui/UserStatusScreen.h"
#include "module/fashionshow/ui/UserThemeScorePanel.h"
#include "module/ui/MainUI.h"
#include "module/world/World.h"
#include "module/world/WorldLayer.h"
#include "platform/core/FrameClock.h"
#include "platform/gpu/Button.h"
#include "platform/gpu/ColorMatrixFilter.h"
#include "platform/gpu/DisplayEvent.h"
#include "platform/gpu/TextField.h"
#include "rasteravatarmobile/AvatarUpdate.h"
#include "rasteravatarmobile/IRasterAvatar.h"
#include "shell/VeskoEngine.h"
#include "shell/sound/EmbeddedSound.h"
#include "shell/sound/SoundManager.h"
#include "shell/sound/VcSound.h"

namespace vesko {

namespace {

constexpr Point STAGE_TV_AT{317, 70};
constexpr double STAGE_SET_UP_DELAY = 1;
constexpr double TEARDOWN_DELAY = 0.1;

// Stores the new widget in its context slot under its own type and hands it back as a plain
// sprite, which is enough for `buildNext` to wait for it.
template <class Widget>
std::shared_ptr<Sprite> keep(std::shared_ptr<Widget>& slot) {
    slot = std::make_shared<Widget>();
    return slot;
}

} // namespace

// Members are initialised in the order of their declaration. `_context` and the collaborators
// passed by reference must therefore be declared before those that receive them, or a reference
// would be taken to something not yet made.
MobileFashionShow::MobileFashionShow()
    : _stage(std::make_unique<ShowStage>(this, _context)),
      _flow(std::make_unique<ShowFlow>(this, _context, *_stage)),
      _posing(std::make_unique<ShowPosing>(this, _context, *_stage)),
      _results(std::make_unique<ShowResults>(this, _context, *_stage, *_flow, *_posing)) {
    // The flow is made before the posing and gets no reference to it, so the end of posing is
    // passed on through this callback.
    _flow->posingOver = [this] { _posing->stopIndication(); };
}

// Defined here, where the collaborators' types are complete, as `unique_ptr` needs in order to
// delete them.
MobileFashionShow::~MobileFashionShow() = default;

void MobileFashionShow::start() {
    VcSound::i().stop(true);
    _makers = {
        [this] { return keep(_context.statusScreen); },
        [this] { return keep(_context.themePanel); },
        [this] { return keep(_context.timerNotification); },
        [this] { return keep(_context.scoreBoard); },
    };
    // The order of `_makers` is the order of building, so the posing hands over its widgets in two
    // groups, before the own score panel and after the stage TV.
    for (auto& maker : _posing->widgetMakers(ShowPosing::BEFORE_OWN_SCORE))
        _makers.push_back(std::move(maker));
    _makers.push_back([this] { return keep(_context.ownScorePanel); });
    _makers.push_back([this] { return keep(_context.stageTV); });
    for (auto& maker : _posing->widgetMakers(ShowPosing::AFTER_STAGE_TV))
        _makers.push_back(std::move(maker));
    buildNext();
}

// Each widget is made once the one before it has built its parts, so that the textures are made one at a time.
void MobileFashionShow::buildNext() {
    // The widget that has just reported is let go first, so that a second event from it cannot
    // start another maker. On the first call, from `start`, there is none.
    if (_building)
        _building->removeEventListener(EventType::SPRITE_GENERATED, this, &MobileFashionShow::buildNext);
    // `_built` counts the makers already called. When it equals their number here, the last widget
    // has reported too.
    if (_built == _makers.size()) {
        _building = nullptr;
        onWidgetsBuilt();
        return;
    }
    _building = _makers[_built++]();
    // The listener is added after the constructor has returned, so a widget must report later than
    // that or the queue would stand still.
    _building->addEventListener(EventType::SPRITE_GENERATED, this, &MobileFashionShow::buildNext);
}

void MobileFashionShow::onWidgetsBuilt() {
    _context.stageTV->setPosition(STAGE_TV_AT.x, STAGE_TV_AT.y);
    screens::worldLayer()->addSprite(_context.stageTV, WorldLayer::LAYER_AVATAR_BELOW);

    _connection = VeskoEngine::i().client();
    // The world's handlers are set aside before the show adds its own for the same two events, so
    // that the two do not both place an avatar.
    _worldListeners.push_back(_connection->suppressListeners(ClientEvent::ROOM_USER_MOVED));
    _worldListeners.push_back(_connection->suppressListeners(ClientEvent::AVATAR_UPDATE));
    _connection->addListener(ClientEvent::ROOM_USER_MOVED, this, &MobileFashionShow::onUserMoved);
    _connection->addListener(ClientEvent::AVATAR_UPDATE, this, &MobileFashionShow::onLookChanged);

    // Moves and looks are already handled during this wait, so their handlers cannot count on
    // `_context.client` or anything else that `setUpGame` makes.
    frameClock().delayCall(this, STAGE_SET_UP_DELAY, [this] {
        setUpStage();
        setUpGame();
    });
}

void MobileFashionShow::setUpStage() {
    _context.inventoryOpen = false;
    _context.eliminatedUsers.clear();
    _context.themePanel->addEventListener(EventType::THEME_SELECTED, _flow.get(), &ShowFlow::onThemeSelected);

    const auto& status = *_context.statusScreen;
    _context.stageTV->setDisplay(_context.statusScreen);
    if (const auto start = status.startButton()) {
        UtilM::disableButton(start);
        _context.statusScreen->addChild(start);
        start->addEventListener(DisplayEvent::TRIGGERED, _flow.get(), &ShowFlow::onHostStart);
        start->setVisible(false);
    }
    // The way out comes with the stage, not before it.
    _stage->makeButtons([this] { onExitButton(); }, [this](int pose) { _posing->onPoseIcon(pose); });
    // A local starting value until the server's state is known. As it is not `USERS_POSING`,
    // `onAvatarUpdate` changes no avatar's lighting yet.
    _context.gameState = FashionShowState::WAITING_FOR_MORE_USERS;
    if (const auto hint = status.multiThemeExplanation())
        hint->setVisible(false);
}

void MobileFashionShow::setUpGame() {
    _context.sounds = std::make_shared<SoundManager>();
    _context.sounds->setEnabled(true);
    _context.sounds->load(ShowPosing::SHUTTER, embeddedSound("SndCameraShuttle"));

    const std::string own = ShowStage::ownUser();
    if (const auto world = screens::world()) {
        // Avatars already in the room are brought onto the landing area from where they stand. The
        // player's own is left where it is.
        for (const auto& [user, avatar] : world->getUserAvatarList()) {
            if (user != own)
                ShowStage::place(*avatar, ShowStage::landingArea({avatar->x(), avatar->y()}));
        }
    }

    // The handlers are in place before the show's record is requested at the end of this method,
    // so the reply finds the flow, the posing and the results listening.
    _context.client = std::make_shared<FashionShowClient>(_connection);
    _flow->listen(*_connection, *_context.client);
    _posing->listen(*_connection, *_context.client);
    _results->listen(*_context.client);
    VeskoEngine::i().addEventListener(EventType::AVATAR_UPDATE, this, &MobileFashionShow::onAvatarUpdate);

    _flow->closeAllDialogs();
    if (const auto hud = screens::mainUI())
        hud->setFashionShow(true);

    _posing->setUp();
    _context.scoreBoard->setCurrentUser(own);
    const auto& status = *_context.statusScreen;
    for (const auto& text : {status.smallStatusText(), status.midText(), status.themeDifficulty()}) {
        if (text)
            text->setText("");
    }
    if (const auto room = VeskoEngine::i().currentRoom())
        _context.client->requestGetCurrentFashionShowParty(room->name.value_or(""));
    _posing->placeMarkerOutOfView();
}

// Stands in for the world's own handler. A robot's target is first brought onto the landing area,
// while a player's is taken as sent. `walkEnd` then settles where the walk from the avatar's
// present place ends. A move for a user with no avatar here is dropped.
void MobileFashionShow::onUserMoved(const std::string& user, const std::string&, int x, int y) {
    const auto avatar = ShowStage::avatarOf(user);
    const auto world = screens::world();
    if (!avatar || !world)
        return;
    Point target{static_cast<double>(x), static_cast<double>(y)};
    if (const auto record = avatar->user(); record && record->isRobot)
        target = ShowStage::landingArea(target);
    if (const auto layer = screens::worldLayer())
        target = layer->walkEnd({avatar->x(), avatar->y()}, target);
    world->setAvatarTargetPosition(target.x, target.y, user);
}

void MobileFashionShow::onLookChanged(const std::string& roomId, const std::shared_ptr<User>& user) {
    const auto room = VeskoEngine::i().currentRoom();
    const auto world = screens::world();
    // A room without a name does not equal any `roomId`, so a look is dropped then as well.
    if (!user || !user->id || !user->avatar || !room || room->name != roomId || !world)
        return;
    // The player's own look is only stored in the user's record; this handler does not reload that
    // avatar.
    if (*user->id == ShowStage::ownUser()) {
        VeskoEngine::i().selfUser()->avatar = user->avatar;
        return;
    }
    // The avatar is reloaded from this record, so its present place is written in first; otherwise
    // the place in the message would count. An avatar at 120.7, 88.2 is reloaded at 120, 88.
    if (const auto shown = ShowStage::avatarOf(*user->id)) {
        user->avatar->x = toInt(shown->x());
        user->avatar->y = toInt(shown->y());
    }
    world->loadAvatar(user);
}

// Clicks on the avatar are turned off in every state, but its brightness is touched only while
// posing. An avatar whose record or id is missing cannot be looked up among the eliminated and is
// lit like one still in the show.
void MobileFashionShow::onAvatarUpdate(const AvatarUpdateData& update) {
    if (!update.avatar)
        return;
    update.avatar->setEnableClickArea(false);
    if (_context.gameState != FashionShowState::USERS_POSING)
        return;
    const auto record = update.avatar->user();
    if (record && record->id && _context.isEliminated(*record->id))
        update.avatar->setFilter(ColorMatrixFilter::brightness(ShowStage::OUT_BRIGHTNESS));
    else
        _posing->light(*update.avatar);
}

// A finished panel is shown again, a panel still being built ignores further taps, and without a
// panel one is made. `exitConfirm` is set in both of the first two cases, so `_exitConfirmBuilt`
// tells them apart.
void MobileFashionShow::onExitButton() {
    VcSound::i().playEffect(VcSound::SfxClick);
    if (_exitConfirmBuilt) {
        VeskoEngine::i().showDialog(_context.exitConfirm, true, true);
        return;
    }
    if (_context.exitConfirm)
        return;
    // The confirmation comes up once it has the size by which it is centred.
    _context.exitConfirm = std::make_shared<ExitConfirmPanel>();
    _context.exitConfirm->addEventListener(EventType::SPRITE_GENERATED, this, [this] {
        // Added when the panel is built and not at each showing, so that reopening it does not
        // make one tap count twice.
        _context.exitConfirm->addEventListener(ExitConfirmPanel::YES, this, &MobileFashionShow::onExitConfirmed);
        _context.exitConfirm->addEventListener(ExitConfirmPanel::NO, this, [] { VeskoEngine::i().hideDialog(false); });
        _exitConfirmBuilt = true;
        VeskoEngine::i().showDialog(_context.exitConfirm, true, true);
    });
}

void MobileFashionShow::onExitConfirmed() {
    IVeskoEngine& engine = VeskoEngine::i();
    if (const auto world = screens::world())
        world->removeAllAvatar();
    _flow->closeAllDialogs();
    // Undoes for the player's own avatar what `onAvatarUpdate` switched off.
    if (const auto own = ShowStage::ownAvatar())
        own->setEnableClickArea(true);
    _posing->takeLabelOff();
    if (_connection)
        _connection->requestUserFundBalance();
    // Queued before the room is left. If the change of room ends the module sooner, `shutDown`
    // does the teardown and this call is cancelled with the other pending ones.
    frameClock().delayCall(this, TEARDOWN_DELAY, [this] { tearDown(); });
    engine.joinRoom(GlobalConst::ROOM_GAMECENTER);
}

// The show's parts go before the base class shuts down. After an exit whose delayed teardown has
// run, the first call does nothing.
void MobileFashionShow::shutDown() {
    tearDown();
    Module::shutDown();
}

void MobileFashionShow::tearDown() {
    // The exit's delayed call and `shutDown` can both arrive here, in either order; the flag lets
    // only the first through.
    if (std::exchange(_tornDown, true))
        return;
    // Whatever was still to come or to be heard (typing, announcements, counts, fades, the server's next state) would
    // meet a stage that is gone. The world hears its moves and looks again.
    cancelPending();
    dropListeners();
    _worldListeners.clear();
    // Set before the collaborators are taken down, so that they can already read from the context
    // that the show is over.
    _context.shutDown = true;
    // There is no client yet when the room ends before `setUpGame` has run, for instance while the
    // widgets are being built.
    if (_context.client)
        _context.client->deInitHandlerMap();
    _posing->tearDown();
    _stage->takeDown();
    _results->tearDown();
}

} // namespace vesko
