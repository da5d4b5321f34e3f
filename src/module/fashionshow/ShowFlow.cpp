/*
 * Runs the show from the server's events: handlers record what came in the shared ShowContext and
 * bring the status screen, dialogs, music and stage into line with it. A party record settles who
 * is host and feeds its state through the same dispatcher as a status event, which leads to
 * waiting, ready, a new round or the final round. From there themes are offered, the chosen one is
 * typed out, players dress through the inventory, and the round timers close the phases. The
 * context's client and widgets must be in place before events arrive, because many handlers
 * dereference them directly.
 */
#include "module/fashionshow/ShowFlow.h"

#include "client/entity/Asset.h"
#include "client/entity/Room.h"
#include "client/entity/User.h"
#include "client/fashionshow/FashionShowClient.h"
#include "client/net/LorvaneClient.h"
#include "client/party/FashionShowParty.h"
#include "client/party/Theme.h"
#include "common/EventType.h"
#include "common/time/TextFieldAnimation.h"
#include "display/LoadedSprite.h"
#include "display/UtilM.h"
#include "module/Screens.h"
#include "module/fashionshow/FashionShowConfiguration.h"
#include "module/fashionshow/ShowContext.h"
#include "module/fashionshow/ShowStage.h"
#include "module/fashionshow/ui/ExitConfirmPanel.h"
#include "module/fashionshow/ui/FinalResultPanel.h"
#include "module/fashionshow/ui/StageTV.h"
#include "module/fashionshow/ui/ThemeSelectionPanel.h"
#include "module/fashionshow/ui/TimerNotification.h"
#include "module/fashionshow/ui/UserScoreBoard.h"
#include "module/fashionshow/ui/UserStatusScreen.h"
#include "module/ui/MainUI.h"
#include "module/world/WorldLayer.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Number.h"
#include "platform/core/Text.h"
#include "platform/core/Tween.h"
#include "platform/gpu/Button.h"
#include "platform/gpu/TextField.h"
#include "rasteravatarmobile/IRasterAvatar.h"
#include "shell/IWorldLayer.h"
#include "shell/VeskoEngine.h"
#include "shell/sound/SoundManager.h"

#include <array>

namespace vesko {

namespace {

constexpr std::string_view MUSIC_FOLDER = "/r1/resource/game/fashionshow/";
constexpr std::string_view MUSIC_PREFIX = "studioa";
constexpr std::string_view WAITING_LOOP = "studioawaiting";
// startRound builds a loop name from MUSIC_PREFIX and the round number, so the first three keys
// must keep that form; the last must equal WAITING_LOOP.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> MUSIC{{
    {"studioa1", "dance_round1_bgm.mp3"},
    {"studioa2", "dance_round2_bgm.mp3"},
    {"studioa3", "dance_round3_bgm.mp3"},
    {"studioawaiting", "dance_waiting_bgm.mp3"},
}};
constexpr std::string_view SOUND_TYPE = "SOND";

constexpr double LOOP_FADE_OUT = 4;
constexpr double WAITING_FADE_IN = 4;
constexpr int WAITING_DELAY_MS = 1000;
constexpr double ROUND_FADE_IN = 10;
/// The music of the posing round fades as the last seconds are counted.
constexpr int POSING_FADE_AT = 4;

constexpr int MULTI_THEME_ROUND = 2;
constexpr std::string_view THEME_HEADING = "The Theme Selected Is:";
constexpr double THEME_SHOW_DELAY = 1.5;

constexpr double SLIDE_SECONDS = 1;
/// Where the dressing-up notice hangs: in the corner, clear of the wardrobe's title and tabs.
constexpr Point NOTICE_AT{12, 6};
// The y the notice jumps to when the inventory closes. Opening does not start from here but from
// the notice's own height above the top edge.
constexpr double NOTICE_AWAY = -300;
// Both the start of the board's slide and the place it returns to; opening moves it by
// FINAL_THEME_MOVE_HEIGHT from y -233.
constexpr Point HINT_BOARD_AWAY{738, -233};
constexpr std::uint32_t TIME_RUNNING_OUT = 0xFF0000;

// A null field is skipped here, so callers can pass on whatever a screen's accessor returns
// without a check of their own.
void write(const std::shared_ptr<TextField>& field, std::string text) {
    if (field)
        field->setText(std::move(text));
}

std::string timeLeft(int count) {
    return "Time Left: " + std::to_string(count);
}

} // namespace

ShowFlow::ShowFlow(const Object* show, ShowContext& context, ShowStage& stage)
    : Object(show), _context(context), _stage(stage) {}

void ShowFlow::listen(LorvaneClient& connection, FashionShowClient& client) {
    _connection = shared(&connection);
    connection.addListener(ClientEvent::ROOM_USER_JOINED, this, &ShowFlow::onUserJoined);
    connection.addListener(ClientEvent::ROOM_USER_LEFT, this, &ShowFlow::onUserLeft);
    client.addListener(FashionShowServerEvent::GET_CURRENT_FASHION_SHOW_PARTY_OK, this, &ShowFlow::onParty);
    client.addListener(FashionShowServerEvent::STATUS, this, &ShowFlow::onState);
    // The event also carries the user, which the count does not need, so the lambda drops it.
    client.addListener(
        FashionShowServerEvent::USER_UPDATE, this,
        [this](int occupied, int maximum, const std::shared_ptr<User>&) { onUserCount(occupied, maximum); });
    client.addListener(FashionShowServerEvent::START_FASHION_SHOW_FAIL, this, &ShowFlow::onStartRefused);
    client.addListener(FashionShowServerEvent::SELECT_THEME, this, &ShowFlow::onThemes);
    client.addListener(FashionShowServerEvent::THEME_SELECTED_OK, this, &ShowFlow::onThemeChosen);
    client.addListener(FashionShowServerEvent::ROUND_TIMER, this, &ShowFlow::onRoundTimer);
    // Heard, and nothing to show.
    client.addListener(FashionShowServerEvent::DRESSUP_OUT_OF_TIME, this, [] {});
    client.addListener(FashionShowServerEvent::GAME_OVER, this, [](const std::string&) {});

    IVeskoEngine& engine = VeskoEngine::i();
    engine.addEventListener(EventType::OPEN_INVENTORY, this, &ShowFlow::onOpenInventory);
    engine.addEventListener(EventType::CLOSE_INVENTORY, this, &ShowFlow::onCloseInventory);
}

// The answer comes back through onParty. Without a client or a current room nothing is sent.
void ShowFlow::askForParty() const {
    const auto room = VeskoEngine::i().currentRoom();
    if (_context.client && room)
        _context.client->requestGetCurrentFashionShowParty(room->name.value_or(""));
}

// Runs for the first record and again for later ones, since onUserJoined asks for a fresh record
// while the show waits for users. Steps that belong to the first record alone sit behind
// partySetUp at the end.
void ShowFlow::onParty(const std::shared_ptr<FashionShowParty>& party) {
    if (!party)
        return;
    _context.party = party;
    _context.roomLevel = party->level;

    // While the level is unknown it is asked for, and onMyLevel writes the difficulty once the
    // answer comes. A known level is reused, and just the text is worked out again, as this record
    // may have brought another room level.
    if (_context.myLevel == -1) {
        _context.client->addListener(FashionShowServerEvent::FASHION_SHOW_UPDATE_MYLEVEL_OK, this,
                                     &ShowFlow::onMyLevelUpdated);
        _context.client->requestFashionShowUpdateMyLevel("JOIN");
        _context.client->addListener(FashionShowServerEvent::FASHION_SHOW_CHECK_MYLEVEL_OK, this, &ShowFlow::onMyLevel);
        _context.client->requestFashionShowCheckMyLevel();
    } else {
        showDifficulty();
    }
    loadSounds(*party);

    const auto& status = *_context.statusScreen;
    const auto own = ShowStage::ownAvatar();
    // Must be settled before the start button, onState and onUserCount below, which all depend on
    // it. A record without a host name makes nobody the host.
    _context.isHost = party->hostname && *party->hostname == ShowStage::ownUser();
    if (_context.isHost) {
        if (own)
            ShowStage::place(*own, ShowStage::hostArea({own->x(), own->y()}));
    } else {
        if (own)
            ShowStage::place(*own, ShowStage::landingArea({own->x(), own->y()}));
        if (const auto host = ShowStage::avatarOf(party->hostname.value_or("")))
            ShowStage::place(*host, ShowStage::hostArea({host->x(), host->y()}));
    }
    if (const auto start = status.startButton())
        start->setVisible(_context.isHost);
    ShowStage::setInventoryButton(false);

    // The record's state has the full effect of a status event: a record that arrives in
    // WAITING_FOR_THEME counts a round and starts that round's music.
    onState(party->state.value_or(""));
    onUserCount(party->occupied, party->maximum);
    if (const auto hud = screens::mainUI())
        hud->setVisible(true);

    if (!_context.partySetUp) {
        // A show that is already choosing its first theme has its round's music by now.
        if (_context.currentSoundLoopName.empty())
            changeLoop(std::string(WAITING_LOOP), WAITING_FADE_IN, WAITING_DELAY_MS);
        ShowStage::setClickAreas(false);
        _stage.shiftPoseIcons();
        _context.partySetUp = true;
    }
}

// Takes its own listener off after the first answer, so later level checks no longer reach it. The
// level must be stored before showDifficulty, which gives up while it is -1.
void ShowFlow::onMyLevel(int level) {
    _context.myLevel = level;
    _context.client->removeListener(FashionShowServerEvent::FASHION_SHOW_CHECK_MYLEVEL_OK.tag, this,
                                    &ShowFlow::onMyLevel);
    showDifficulty();
}

void ShowFlow::showDifficulty() {
    if (_context.isHost || _context.myLevel == -1)
        return;
    const auto& names = ThemeSelectionPanel::DIFFICULTY_COLOR_TEXT_LIST;
    // Before clamping, equal levels give 3, and each level the room stands above or below the
    // player moves the index one place up or down. Room level 2 against own level 4 gives 2 - 4 +
    // 3 = 1; room level 1 against own level 7 gives -3, which is held at 0. High results are held
    // at the last entry.
    const int index = std::clamp(_context.roomLevel - _context.myLevel + 3, 0, static_cast<int>(names.size()) - 1);
    write(_context.statusScreen->themeDifficulty(), toUpper(names[index]));
}

void ShowFlow::loadSounds(const FashionShowParty& party) {
    const auto& sounds = _context.sounds;
    if (!sounds)
        return;
    // Assets of another type, or without a name or URL, are passed over. The fixed tracks follow
    // under the names that changeLoop is given.
    for (const auto& asset : party.soundAssetList) {
        if (asset && asset->type == SOUND_TYPE && asset->name && asset->pathUrl)
            sounds->loadExt(*asset->name, *asset->pathUrl);
    }
    for (const auto& [name, file] : MUSIC)
        sounds->loadExt(name, std::string(MUSIC_FOLDER) + std::string(file));
}

// The old loop must start to fade before the name is replaced, because fadeOutLoop finds it by
// that name. Without a sound manager the stored name stays as it was.
void ShowFlow::changeLoop(std::string name, double fadeIn, int delayMs) {
    if (!_context.sounds)
        return;
    fadeOutLoop();
    _context.currentSoundLoopName = std::move(name);
    _context.sounds->fadeIn(_context.currentSoundLoopName, fadeIn, true, delayMs);
}

void ShowFlow::fadeOutLoop() {
    if (_context.sounds && !_context.currentSoundLoopName.empty())
        _context.sounds->fadeOut(_context.currentSoundLoopName, LOOP_FADE_OUT);
}

// Hands `then` to the animation's completion callback, where an empty one is skipped. With a null
// field it returns at once and `then` is not called.
void ShowFlow::type(const std::shared_ptr<TextField>& field, std::string_view text, int totalMs,
                    std::function<void()> then) {
    if (!field)
        return;
    TextFieldAnimation::getInstance().animateTextByTime(this, field, text, totalMs,
                                                        [then = std::move(then)](TextField&) {
                                                            if (then)
                                                                then();
                                                        });
}

// The state is stored before the dispatch. One that matches none of the four branches changes
// gameState and nothing else here.
void ShowFlow::onState(const std::string& state) {
    _context.gameState = state;
    if (state == FashionShowState::WAITING_FOR_MORE_USERS)
        showWaiting();
    else if (state == FashionShowState::READY_TO_START)
        showReady();
    else if (state == FashionShowState::WAITING_FOR_THEME)
        startRound();
    else if (state == FashionShowState::WAITING_FOR_FINAL_THEME)
        startFinalRound();
}

// The host gets the start button visible but disabled, and showReady enables the same button once
// the state moves on. Other users get the text alone.
void ShowFlow::showWaiting() {
    const auto& status = *_context.statusScreen;
    if (!_context.isHost) {
        write(status.smallStatusText(), "Host Is Waiting For More Users To Join");
        return;
    }
    write(status.smallStatusText(), "Waiting For More Users To Join");
    if (const auto start = status.startButton()) {
        start->setVisible(true);
        UtilM::disableButton(start);
    }
}

void ShowFlow::showReady() {
    const auto& status = *_context.statusScreen;
    write(status.smallStatusText(), "Ready To Start");
    if (!_context.isHost)
        return;
    if (const auto start = status.startButton()) {
        start->setVisible(true);
        UtilM::enableButton(start);
    }
}

void ShowFlow::clearThemeTexts(bool hideCount) {
    const auto& status = *_context.statusScreen;
    for (const auto& text : {status.midText(), status.themeDifficulty(), status.descriptionText()})
        write(text, "");
    if (const auto count = status.userCount(); count && hideCount)
        count->setVisible(false);
}

void ShowFlow::startRound() {
    const auto& status = *_context.statusScreen;
    // Last round's winner leaves the screen as the next round begins.
    if (_context.stageTV)
        _context.stageTV->removeAvatar();
    if (const auto hint = status.multiThemeExplanation())
        hint->setVisible(false);
    // Raised before the texts and the music, which use the new number: the first round makes it 1,
    // shows "Round 1" to those who are not host and plays studioa1.
    ++_context.round;
    if (!_context.isHost) {
        write(status.statusText(), "Host Is Selecting A Theme");
        write(status.smallStatusText(), "Round " + std::to_string(_context.round));
        clearThemeTexts(true);
    }
    changeLoop(std::string(MUSIC_PREFIX) + std::to_string(_context.round), ROUND_FADE_IN);
    _stage.dimAllButHost(ShowStage::WAITING_BRIGHTNESS);
}

// Leaves the round counter and the running loop alone. Setting finalRound makes the inventory
// handlers use the hint board in place of the theme notice.
void ShowFlow::startFinalRound() {
    const auto& status = *_context.statusScreen;
    // Last round's winner leaves the screen as the next round begins.
    if (_context.stageTV)
        _context.stageTV->removeAvatar();
    if (const auto hint = status.multiThemeExplanation())
        hint->setVisible(false);
    if (!_context.isHost) {
        write(status.statusText(), "Final Theme Is Being Selected");
        write(status.smallStatusText(), "Final Round");
        clearThemeTexts(true);
    }
    _context.finalRound = true;
    _stage.dimAllButHost(ShowStage::WAITING_BRIGHTNESS);
}

void ShowFlow::onUserJoined(const std::string&, const std::shared_ptr<User>& user) {
    if (!user || !user->id)
        return;
    const std::string& state = _context.gameState;
    if (state == FashionShowState::WAITING_FOR_MORE_USERS || state == FashionShowState::READY_TO_START)
        write(_context.statusScreen->smallStatusText(), "User " + toUpper(*user->id) + " Has Joined.");
    // The reply reaches onParty, which refreshes the user count and writes the text of the
    // record's state, so the join message may soon be replaced.
    if (state == FashionShowState::WAITING_FOR_MORE_USERS)
        askForParty();
    if (const auto avatar = ShowStage::avatarOf(*user->id)) {
        // The id is known to be set here, so a party without a host name cannot match it.
        const bool host = _context.party && _context.party->hostname == user->id;
        const Point at{avatar->x(), avatar->y()};
        ShowStage::place(*avatar, host ? ShowStage::hostArea(at) : ShowStage::landingArea(at));
    }
}

void ShowFlow::onUserLeft(const std::string& user, const std::string&) {
    const std::string& state = _context.gameState;
    if (state == FashionShowState::WAITING_FOR_MORE_USERS || state == FashionShowState::READY_TO_START)
        write(_context.statusScreen->smallStatusText(), "User " + user + " Has Left.");
}

// The host sees a count such as 3/10; for others the field is emptied. This reads isHost, so
// onParty calls it after settling that flag.
void ShowFlow::onUserCount(int occupied, int maximum) {
    write(_context.statusScreen->userCount(),
          _context.isHost ? std::to_string(occupied) + "/" + std::to_string(maximum) : "");
}

// Hiding the button first keeps a second click from sending the request again. A refusal does not
// bring it back; onParty, showWaiting and showReady do.
void ShowFlow::onHostStart() {
    const auto start = _context.statusScreen->startButton();
    if (start)
        start->setVisible(false);
    _context.client->requestStartFashionShow();
}

void ShowFlow::onStartRefused(const std::string& reason) {
    VeskoEngine::i().hideDialog(false);
    write(_context.statusScreen->smallStatusText(), reason);
}

void ShowFlow::onThemes(const RecordList<Theme>& themes) {
    const auto& status = *_context.statusScreen;
    if (const auto count = status.userCount())
        count->setVisible(false);
    write(status.themeDifficulty(), "");
    VeskoEngine::i().hideDialog(false);
    // startRound has already raised the counter, so 2 means that the second round is under way.
    // That round fills the panel through the multi-theme list, the others through the plain one.
    if (_context.round == MULTI_THEME_ROUND)
        _context.themePanel->setMultiThemeList(themes);
    else
        _context.themePanel->setThemeList(themes);
    VeskoEngine::i().showDialog(_context.themePanel, true, true);
}

// An event without theme data is ignored. Otherwise the panel comes down, the choice is sent, and
// the TV shows the score board until onThemeChosen puts the status screen back.
void ShowFlow::onThemeSelected(Event& event) {
    const auto* choice = event.data<ThemeSelectedData>();
    if (!choice)
        return;
    VeskoEngine::i().removeDialog(_context.themePanel.get());
    _context.client->requestThemeSelectionById(toInt(choice->selectedThemeId));
    _context.stageTV->setDisplay(_context.scoreBoard);
}

// The theme is kept in the context because it is shown later: the heading is typed,
// THEME_SHOW_DELAY passes, and then showChosenTheme reads it. The old texts are cleared first so
// that they do not stand around the heading while it is typed.
void ShowFlow::onThemeChosen(const std::shared_ptr<Theme>& theme) {
    if (!theme)
        return;
    const auto& status = *_context.statusScreen;
    _context.stageTV->setDisplay(_context.statusScreen);
    _context.themeSelected = theme;
    for (const auto& text : {status.statusText(), status.smallStatusText(), status.midText()})
        write(text, "");
    ShowStage::setClickAreas(false);
    type(status.statusText(), THEME_HEADING, FashionShowConfiguration::THEME_SELECTED_TEXT_DISPLAY_TIME,
         [this] { frameClock().delayCall(this, THEME_SHOW_DELAY, [this] { showChosenTheme(); }); });
}

void ShowFlow::showChosenTheme() {
    const auto& status = *_context.statusScreen;
    const auto& theme = _context.themeSelected;
    if (!theme)
        return;
    // Written once more in full, so the heading is complete whatever happened to the field during
    // the delay.
    write(status.statusText(), std::string(THEME_HEADING));
    write(status.midText(), toUpper(theme->name.value_or("")));
    write(status.descriptionText(), "(" + theme->description.value_or("") + ")");
    if (const auto hint = status.multiThemeExplanation())
        hint->setVisible(theme->themeCount > 1);

    // Set by the client itself, not by a status event. While it holds, onUserJoined and onUserLeft
    // write no messages, and ShowPosing accepts the marker's POSE_ENABLED from those who play.
    _context.gameState = FashionShowState::USERS_POSING;
    if (_context.plays(ShowStage::ownUser()))
        ShowStage::setInventoryButton(true);
}

// Ordinary rounds slide in the theme notice, the final round the hint board. Without a world layer
// or a notice nothing happens, and inventoryOpen keeps its value.
void ShowFlow::onOpenInventory() {
    const auto layer = screens::worldLayer();
    const auto& notice = _context.timerNotification;
    if (!layer || !notice)
        return;
    if (!_context.finalRound) {
        write(notice->theme(),
              "Theme: " + toUpper(_context.themeSelected ? _context.themeSelected->name.value_or("") : ""));
        notice->setPosition(NOTICE_AT.x, -notice->height());
        layer->addSprite(notice, IWorldLayer::LAYER_TOP);
        // Ends a slide still running on the same sprite, so that two tweens do not pull at its y
        // together.
        frameClock().removeTweens(notice.get());
        frameClock().tween(this, notice.get(), SLIDE_SECONDS, Easing::ExpoOut).y(NOTICE_AT.y);
    } else {
        write(notice->theme(), "");
        if (const auto& board = _context.finalHintBoard) {
            board->setPosition(HINT_BOARD_AWAY.x, HINT_BOARD_AWAY.y);
            layer->addSprite(board, IWorldLayer::LAYER_TOP);
            frameClock().removeTweens(board.get());
            frameClock()
                .tween(this, board.get(), SLIDE_SECONDS, Easing::ExpoOut)
                .y(HINT_BOARD_AWAY.y + FashionShowConfiguration::FINAL_THEME_MOVE_HEIGHT);
        }
    }
    _context.inventoryOpen = true;
}

void ShowFlow::onCloseInventory() {
    if (_context.finalRound) {
        if (const auto& board = _context.finalHintBoard) {
            frameClock().removeTweens(board.get());
            frameClock().tween(this, board.get(), SLIDE_SECONDS, Easing::ExpoOut).y(HINT_BOARD_AWAY.y);
        }
    } else if (const auto& notice = _context.timerNotification) {
        // An opening slide left running would carry the notice back into view after setY, so it is
        // ended first.
        frameClock().removeTweens(notice.get());
        notice->setY(NOTICE_AWAY);
    }
    ShowStage::setInventoryButton(false);
    // Cleared before applyPendingElimination, so the shared flag already says closed when that
    // runs.
    _context.inventoryOpen = false;
    _stage.applyPendingElimination();
}

void ShowFlow::writeTimeLeft(const std::shared_ptr<TextField>& field, int count) const {
    write(field, timeLeft(count));
}

void ShowFlow::onRoundTimer(const std::string& timer, int count, int total) {
    const bool plays = _context.plays(ShowStage::ownUser());
    const auto& board = *_context.scoreBoard;
    // Both time fields are looked up on each tick and either may be null, which write and the loop
    // below allow for.
    const auto notice = _context.timerNotification ? _context.timerNotification->timeLeft() : nullptr;
    const auto hintTime = _context.finalHintBoard ? _context.finalHintBoard->childAs<TextField>("timeLeft") : nullptr;

    if (timer == FashionShowState::WAITING_FOR_EVERYONE_TO_DRESSUP) {
        if (count > 0) {
            // Green while more than a third of the time is left: with a total of 60, a count of 21
            // is green and 20 is red.
            const std::uint32_t colour = count > total / 3.0 ? FashionShowConfiguration::GREEN_COLOR : TIME_RUNNING_OUT;
            for (const auto& field : {notice, hintTime}) {
                if (field && plays) {
                    writeTimeLeft(field, count);
                    field->setColor(colour);
                }
            }
            // Outside the check on who plays, so the host and eliminated users can follow the time
            // on the score board too.
            writeTimeLeft(board.timeLeft(), count);
        } else {
            write(hintTime, "Out Of Time");
            write(notice, "Out Of Time");
            write(board.timeLeft(), "");
        }
    } else if (timer == FashionShowState::DISPLAYING_ALL_USER_THEME_SCORE_LIST) {
        write(board.timeLeft(),
              count > 0 ? "Posing Will Start In " + std::to_string(count) + " seconds!" : std::string("Please Wait"));
    } else if (timer == FashionShowState::USERS_POSING) {
        if (count > 0) {
            writeTimeLeft(board.timeLeft(), count);
            // Tested for equality so that one tick starts the fade, not each of the last four. The
            // fade itself lasts LOOP_FADE_OUT seconds.
            if (count == POSING_FADE_AT)
                fadeOutLoop();
            // Everything below ends the posing round and must wait until the count is no longer
            // above zero.
            return;
        }
        if (plays) {
            write(notice, "Out Of Time");
            _stage.setEnablePoseIcons(false, false);
            if (const auto hud = screens::mainUI())
                hud->setVisible(true);
        }
        write(board.timeLeft(), "");
        ShowStage::setInventoryButton(false);
        // Changed before posingOver runs, so the callback already finds the show waiting for the
        // judge.
        _context.gameState = FashionShowState::WAITING_FOR_JUDGE;
        if (posingOver)
            posingOver();
        _stage.dimAllButHost(ShowStage::WAITING_BRIGHTNESS);
    } else if (timer == FashionShowState::WAITING_FOR_THEME) {
        if (count > 0)
            writeTimeLeft(_context.themePanel->timeLeft(), count);
        else if (_context.isHost)
            VeskoEngine::i().removeDialog(_context.themePanel.get());
    }
}

void ShowFlow::closeAllDialogs() {
    IVeskoEngine& engine = VeskoEngine::i();
    // The panels have different types, so they are cast to Sprite to share one list. A null panel
    // stays null through the cast and is skipped.
    for (const auto& panel :
         {std::static_pointer_cast<Sprite>(_context.themePanel), std::static_pointer_cast<Sprite>(_context.exitConfirm),
          std::static_pointer_cast<Sprite>(_context.finalResultPanel)}) {
        if (panel)
            engine.removeDialog(panel.get());
    }
    engine.hideAllDialog();
}

} // namespace vesko
