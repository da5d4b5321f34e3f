/*
 * Shows what the server reports about scores on the show's screens: theme scores, winners, players
 * who are out, the final round's models and the final standings. The listeners set in listen()
 * start everything, and most of them only prepare data or widgets and leave the display to a
 * delayed call or a SPRITE_GENERATED event. The final round is such a chain: onModels loads the
 * avatars, the last one loaded builds the panel, the panel builds the hint board, and the typed
 * heading leads on to showModels. The final standings wait for two independent signals, held in
 * two flags. Widgets and round state live in the shared ShowContext, so delayed steps read them
 * from there when they run.
 */
#include "module/fashionshow/ShowResults.h"

#include "client/entity/User.h"
#include "client/fashionshow/FashionShowClient.h"
#include "client/party/FashionShowScore.h"
#include "client/party/FashionShowTotalScore.h"
#include "client/party/JudgePoints.h"
#include "common/EventType.h"
#include "display/DisplayConverter.h"
#include "display/LoadedSprite.h"
#include "module/Screens.h"
#include "module/fashionshow/FashionShowConfiguration.h"
#include "module/fashionshow/ShowContext.h"
#include "module/fashionshow/ShowFlow.h"
#include "module/fashionshow/ShowPosing.h"
#include "module/fashionshow/ShowStage.h"
#include "module/fashionshow/ui/FinalResultPanel.h"
#include "module/fashionshow/ui/FinalThemePanel.h"
#include "module/fashionshow/ui/StageTV.h"
#include "module/fashionshow/ui/UserScoreBoard.h"
#include "module/fashionshow/ui/UserStatusScreen.h"
#include "module/fashionshow/ui/UserThemeScorePanel.h"
#include "module/ui/MainUI.h"
#include "platform/core/FrameClock.h"
#include "platform/gpu/Button.h"
#include "platform/gpu/DisplayEvent.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/TextField.h"
#include "platform/gpu/Texture.h"
#include "rasteravatarmobile/IMobileAvatarModule.h"
#include "rasteravatarmobile/IRasterAvatar.h"
#include "rasteravatarmobile/IRasterLoadingAvatar.h"
#include "shell/VeskoEngine.h"
#include "shell/sound/SoundManager.h"

namespace vesko {

namespace {

using Config = FashionShowConfiguration;

constexpr std::string_view APPLAUSE = "applause";
// In seconds, as delayCall takes it, so it is not multiplied by MS.
constexpr double APPLAUSE_AFTER = 6;
// Turns the configuration's milliseconds into the seconds of delayCall: 2500 * MS is 2.5. The
// display times given to ShowFlow::type are passed on unscaled.
constexpr double MS = 0.001;
constexpr double WINNER_COPY_X = 200;
/// The copy stands on its feet, so that half its height above them puts its head at the screen's top: it stands this
/// much lower, clear of the heading, with its name tag still on the screen.
constexpr double WINNER_COPY_TOP = 88;
constexpr std::string_view FINAL_THEME_HEADING = "Final Theme Is:";

// A text field that the panel does not have is passed over, so callers can write to optional
// fields without a check.
void write(const std::shared_ptr<TextField>& field, std::string text) {
    if (field)
        field->setText(std::move(text));
}

} // namespace

ShowResults::ShowResults(const Object* show, ShowContext& context, ShowStage& stage, ShowFlow& flow, ShowPosing& posing)
    : Object(show), _context(context), _stage(stage), _flow(flow), _posing(posing) {}

ShowResults::~ShowResults() = default;

void ShowResults::listen(FashionShowClient& client) {
    client.addListener(FashionShowServerEvent::THEME_SCORE, this, &ShowResults::onThemeScore);
    client.addListener(FashionShowServerEvent::USER_SCORE_LIST, this,
                       [this](const std::string&, const RecordList<FashionShowScore>& scores) { onScoreList(scores); });
    // The lambdas here drop the event arguments that the handlers do not use; the handlers'
    // parameters need not match the event's.
    client.addListener(FashionShowServerEvent::DISPLAY_USER_THEME_SCORES, this, [this](int) { onDisplayAll(); });
    client.addListener(FashionShowServerEvent::WINNERS_SELECTED, this,
                       [this](int, int, const RecordList<FashionShowScore>& winners) { onWinners(winners); });
    client.addListener(FashionShowServerEvent::TELEPORT_USER_LIST, this, &ShowResults::onEliminated);
    client.addListener(FashionShowServerEvent::MODEL_BASED_THEME, this, &ShowResults::onModels);
    client.addListener(FashionShowServerEvent::FINAL_SCORE_LIST_OK, this, &ShowResults::onFinalScores);
}

void ShowResults::onThemeScore(const std::shared_ptr<FashionShowScore>& score) {
    if (!score)
        return;
    // The score is captured by value, so it lives until the delay is over. The panel and the
    // player's own avatar are looked up only then; without an avatar the panel still gets its
    // score.
    frameClock().delayCall(this, Config::THEME_SCORE_DISPLAY_DELAY * MS, [this, score] {
        const auto& panel = _context.ownScorePanel;
        if (const auto own = ShowStage::ownAvatar())
            panel->setAvatar(*own);
        panel->setFashionShowScore(score);
        _context.stageTV->setDisplay(panel);
    });
}

// Only fills the board. It comes on the stage screen with onDisplayAll, so a list that arrives
// earlier is not seen before its time.
void ShowResults::onScoreList(const RecordList<FashionShowScore>& scores) {
    _context.scoreBoard->setUserScoreList(scores);
}

void ShowResults::onDisplayAll() {
    _context.stageTV->setDisplay(_context.scoreBoard);
    _stage.setEnablePoseIcons(false, false);
}

void ShowResults::onWinners(const RecordList<FashionShowScore>& winners) {
    const auto& status = *_context.statusScreen;
    if (const auto hint = status.multiThemeExplanation())
        hint->setVisible(false);
    _stage.setEnablePoseIcons(false, false);
    if (const auto hud = screens::mainUI())
        hud->setVisible(true);

    std::string heading = "Winners For Round " + std::to_string(_context.round) + ":";
    // Only the final round makes the standings due. The delay gives one of the two conditions of
    // showFinalResults; the other comes from onFinalScores, in whichever order they arrive.
    if (_context.round == Config::FINAL_ROUND) {
        heading = "Final Winner Is:";
        frameClock().delayCall(this, Config::FINAL_RESULT_PANEL_DELAY * MS, [this] {
            _finalResultsDue = true;
            showFinalResults();
        });
    }
    // Clears what the status screen showed last, so that no old text stands beside the new heading
    // or the first name.
    for (const auto& text :
         {status.smallStatusText(), status.midText(), status.themeDifficulty(), status.descriptionText()})
        write(text, "");
    _flow.type(status.statusText(), heading, Config::WINNER_TEXT_DISPLAY_TIME);
    _context.stageTV->setDisplay(_context.statusScreen);
    // All lights go out before the first name, and announceWinner then lights the winners one at a
    // time.
    _posing.removeAllLights();

    for (std::size_t index = 0; index < winners.size(); ++index) {
        if (!winners[index])
            continue;
        const std::string user = winners[index]->username.value_or("");
        // The first name comes after one full duration, leaving the heading alone on the screen
        // until then. With a duration of 3000 the winners at index 0, 1 and 2 come after 3, 6 and
        // 9 seconds. A null record is skipped but its time is kept, so the later names do not move
        // up.
        const double delay = static_cast<double>(index + 1) * Config::WINNER_NAME_DISPLAY_DURATION * MS;
        frameClock().delayCall(this, delay, [this, user] { announceWinner(user); });
    }
    frameClock().delayCall(this, APPLAUSE_AFTER, [this] {
        if (_context.sounds)
            _context.sounds->playOnce(APPLAUSE);
    });
}

// The name is written first and does not depend on the avatar: a winner who has left the room is
// still named. The avatar in the room is undimmed and lit, while a clone of it, loaded separately,
// goes on the stage screen.
void ShowResults::announceWinner(const std::string& user) {
    const auto& status = *_context.statusScreen;
    write(status.midText(), user);
    write(status.themeDifficulty(), "");
    write(status.descriptionText(), "");
    // The one announced before leaves even when this one cannot be shown: no name stands beside another's avatar.
    _context.stageTV->removeAvatar();
    ShowStage::undim(user);
    const auto avatar = ShowStage::avatarOf(user);
    if (!avatar)
        return;
    _posing.light(*avatar);
    const auto service = VeskoEngine::i().avatarEngine();
    const auto loader = service ? service->cloneAvatar(avatar->user(), 0, 0) : nullptr;
    if (!loader)
        return;
    loader->addEventListener(RasterAvatarModuleEvent::AVATAR_LOADED, this,
                             [this](const RasterAvatarModuleEvent& loaded) {
                                 // Loading ends at some later moment, when the clone may have
                                 // failed or the stage screen may already be taken down.
                                 if (!loaded.avatar || !_context.stageTV)
                                     return;
                                 _winnerCopy = loaded.avatar;
                                 // The copy stands where the name is written; its own name tag tells it.
                                 _context.stageTV->setAvatar(*_winnerCopy, _context.statusScreen->midText());
                                 _winnerCopy->setX(WINNER_COPY_X);
                                 // With a copy 300 high, y is 300 / 2 + 88 = 238. The height is
                                 // known only once the avatar is loaded, so the placing belongs in
                                 // this callback.
                                 _winnerCopy->setY(_winnerCopy->height() / 2 + WINNER_COPY_TOP);
                                 _winnerCopy->hideShadow();
                             });
    // The loader is kept before it starts, so that it outlives this method; tearDown lets it go.
    _loaders.push_back(loader);
    loader->start();
}

void ShowResults::onEliminated(const RecordList<User>& users) {
    for (const auto& user : users) {
        if (!user || !user->id)
            continue;
        // The light is taken off even when the move to the lounge is put off because the player's
        // inventory is open.
        _stage.eliminate(*user->id);
        if (const auto avatar = ShowStage::avatarOf(*user->id))
            _posing.unlight(*avatar);
    }
}

void ShowResults::onModels(const RecordList<User>& models) {
    if (_context.isHost)
        _flow.closeAllDialogs();
    _context.gameState = FashionShowState::USERS_POSING;
    _context.modelList.clear();
    // onWinners compares this count with FINAL_ROUND and prints it in its heading, so it must go
    // up once for each models event.
    ++_context.round;
    _flow.changeLoop("studioa3", 4);

    const auto service = VeskoEngine::i().avatarEngine();
    // Both counts start again before any loader does, since onModelLoaded compares them.
    _modelsStarted = 0;
    _modelsLoaded = 0;
    for (const auto& model : models) {
        if (!model || !model->avatar || !service)
            continue;
        const auto loader = service->addAvatar(model);
        if (!loader)
            continue;
        // The avatar is listed before it has loaded, so the list keeps the server's order,
        // whichever finishes first. showModels relies on that order for the places.
        _context.modelList.push_back(loader->avatar());
        loader->addEventListener(RasterAvatarModuleEvent::AVATAR_LOADED, this, [this] { onModelLoaded(); });
        _loaders.push_back(loader);
        ++_modelsStarted;
        loader->start();
    }
}

// The theme panel is built when the loaded count reaches the started count. If no loader was
// started, no event comes and the panel is not built.
void ShowResults::onModelLoaded() {
    if (++_modelsLoaded == _modelsStarted)
        buildFinalTheme();
}

// The hint board is made only after the panel has been generated, and showFinalTheme runs only
// after the board has been, so both are complete when they are shown.
void ShowResults::buildFinalTheme() {
    _context.finalThemePanel = std::make_shared<FinalThemePanel>();
    _context.finalThemePanel->addEventListener(EventType::SPRITE_GENERATED, this, [this] {
        _context.finalHintBoard = DisplayConverter::reCreateSprite("FinalThemeHintBoardMc");
        if (_context.finalHintBoard)
            _context.finalHintBoard->addEventListener(EventType::SPRITE_GENERATED, this, &ShowResults::showFinalTheme);
    });
}

void ShowResults::showFinalTheme() {
    const auto& panel = _context.finalThemePanel;
    if (!panel || !_context.stageTV)
        return;
    _context.stageTV->setDisplay(panel);
    _context.finalHintBoard->setTouchable(false);
    ShowStage::setClickAreas(false);
    // The models come after the heading has been typed and a further delay has passed. Clicks on
    // the avatars are off from here on.
    _flow.type(panel->statusText(), FINAL_THEME_HEADING, Config::FINAL_THEME_SELECTED_TEXT_DISPLAY_TIME, [this] {
        frameClock().delayCall(this, Config::FINAL_THEME_MODEL_DELAY_TIME * MS, [this] { showModels(); });
    });
}

void ShowResults::showModels() {
    const auto& panel = _context.finalThemePanel;
    const auto& board = _context.finalHintBoard;
    const auto& models = _context.modelList;
    if (!panel || models.empty())
        return;
    // Only those who play in the show get the inventory back to dress for the final theme.
    if (_context.plays(ShowStage::ownUser()))
        ShowStage::setInventoryButton(true);

    const auto stand = [&panel](IRasterAvatar& model, Point at) {
        ShowStage::place(model, at);
        if (const auto sprite = model.avatar()) {
            sprite->setVisible(true);
            panel->addChild(sprite);
        }
    };
    // The hint board pictures one model. With two, it is the first unless that one's gender
    // differs from the player's own, and then the second. Without an own avatar the first stays.
    std::shared_ptr<IRasterAvatar> pictured = models.front();
    if (models.size() == 2) {
        const auto& places = Config::FINAL_THEME_MULTI_AVATAR_POSITION_LIST;
        stand(*models[0], places[0]);
        stand(*models[1], places[1]);
        const auto own = ShowStage::ownAvatar();
        if (own && models[0]->gender() != own->gender())
            pictured = models[1];
    } else {
        // Any count other than two puts only the first model on the stage.
        stand(*models.front(), Config::FINAL_THEME_SINGLE_AVATAR_POSITION_LIST[0]);
    }
    if (board && pictured && !pictured->bitmap().pixels.isEmpty()) {
        const auto picture = std::make_shared<Image>(Texture::fromBitmap(pictured->bitmap().pixels));
        picture->setPosition(Config::FINAL_THEME_AVATAR_OFFSET_X, Config::FINAL_THEME_AVATAR_OFFSET_Y);
        board->addChild(picture);
    }
    // Added after the models, so that the text is drawn over them.
    if (const auto text = panel->statusText())
        panel->addChild(text);
}

void ShowResults::onFinalScores(const std::shared_ptr<JudgePoints>& judge,
                                const RecordList<FashionShowTotalScore>& scores) {
    // Ready only when the new panel has been generated and filled; until then a delay that runs
    // out must not open it.
    _finalResultsReady = false;
    _context.finalResultPanel = std::make_shared<FinalResultPanel>();
    const auto panel = _context.finalResultPanel;
    panel->addEventListener(EventType::SPRITE_GENERATED, this, [this, judge, scores] {
        const auto& built = _context.finalResultPanel;
        if (!built)
            return;
        if (const auto ok = built->finalResultOkButton())
            ok->addEventListener(DisplayEvent::TRIGGERED, this, [] { VeskoEngine::i().hideDialog(false); });
        built->setScoreList(scores);
        std::string line;
        // A host who left early, or no host record, leaves the line empty. Otherwise 3 stars and
        // 20 points give "Host <name> receives 3 Stars and 20 Judge Points."
        if (judge && !judge->leftEarly)
            line = "Host " + judge->username.value_or("") + " receives " + std::to_string(judge->starsEarned) +
                   " Stars and " + std::to_string(judge->judgePointsEarned) + " Judge Points.";
        write(built->judgeText(), line);
        _finalResultsReady = true;
        showFinalResults();
    });
}

// Called from both sides, by the delay in onWinners and by the finished panel, and the later of
// the two opens the dialog. Clearing the due flag keeps a further call from opening it again.
void ShowResults::showFinalResults() {
    if (!_finalResultsDue || !_finalResultsReady || !_context.finalResultPanel)
        return;
    _finalResultsDue = false;
    VeskoEngine::i().showDialog(_context.finalResultPanel, true, true);
}

void ShowResults::tearDown() {
    _loaders.clear();
    _winnerCopy = nullptr;
    _context.modelList.clear();
}

} // namespace vesko
