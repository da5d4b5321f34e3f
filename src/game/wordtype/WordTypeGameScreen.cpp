/*
 * Plays one timed game: it draws a word for each round, hands it to the title and the grid, and
 * turns the grid's events into score, combo, item charge and fever. Building runs in steps, from
 * the layout to the bars to the time bar, each begun by the event of the one before. `start` then
 * resets the game, plays the intro and calls `launch`, after which `advance` runs the clock on
 * each frame until `timeUp`. Rounds follow one another through `scheduleNextRound`, and full bars
 * queue items in `_itemList` for later rounds.
 */
#include "game/wordtype/WordTypeGameScreen.h"

#include "common/EventType.h"
#include "display/DisplayConverter.h"
#include "game/wordtype/BombExplosion.h"
#include "game/wordtype/BroomAnim.h"
#include "game/wordtype/FeverExplosion.h"
#include "game/wordtype/LexiqEmbed.h"
#include "game/wordtype/LexiqSoundManager.h"
#include "game/wordtype/ProgressBar.h"
#include "game/wordtype/TeacherStatus.h"
#include "game/wordtype/TimesUp.h"
#include "game/wordtype/WordPadContainer.h"
#include "game/wordtype/WordTitle.h"
#include "game/wordtype/WordTypeConst.h"
#include "platform/core/Chance.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Number.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/TextField.h"
#include "shell/VeskoEngine.h"
#include "shell/sound/VcSound.h"
#include "widgets/PanelParts.h"

#include <algorithm>

namespace vesko {

namespace {

constexpr std::string_view FONT = "BigVAG";
constexpr std::uint32_t DISPLAY_COLOR = 0x666666;
constexpr std::uint32_t DISPLAY2_COLOR = 0xFFFFFF;

constexpr double READY_HOLD = 0.5;
constexpr double READY_FADE = 0.3;
constexpr double GO_HOLD = 0.3;
constexpr double GO_FADE = 0.2;
constexpr double INTRO_GROWTH = 1.2;

constexpr double FLASH_HOLD = 0.2;
constexpr double FLASH_FADE = 0.3;
constexpr double FLASH_GROWTH = 1.1;
constexpr int COUNT_DOWN_FROM = 5;

constexpr double NEXT_ROUND_DELAY = 0.3;
constexpr double AFTER_BOMB_DELAY = 0.1;
constexpr double RESULT_DELAY = 3;
/// A bar's charge for each point that a letter would score at the combo.
constexpr double CHARGE_PER_POINT = 0.0003;
// The highest number in the names of the hit sounds; longer combos repeat "Hit12".
constexpr int LOUDEST_HIT = 12;

// Rounds to whole points, so 118 becomes 136 during the fever.
int withFever(int points, bool fever) {
    return fever ? roundToInt(points * WordTypeConst::FEVER_BONUS) : points;
}

} // namespace

WordTypeGameScreen::WordTypeGameScreen() : _padContainer(std::make_shared<WordPadContainer>()) {
    setName("wordGame");
    _library.init();
    _padContainer->setName("grid");
    _padContainer->init();
    _padContainer->addEventListener(EventType::WORD_TAP_FAIL, this, &WordTypeGameScreen::onTap);
    _padContainer->addEventListener(EventType::WORD_TAP_SUCCESS, this, &WordTypeGameScreen::onTap);
    _padContainer->addEventListener(EventType::WORD_TAP_COMPLETE, this, &WordTypeGameScreen::onTap);
    _padContainer->addEventListener(EventType::LEXIQ_ACTIVATE_ITEM, this, &WordTypeGameScreen::onActivateItem);
    // Listened for before the layout is built, so that the event cannot slip past.
    addEventListener(EventType::SPRITE_GENERATED, this, &WordTypeGameScreen::onBuilt);
    DisplayConverter::reCreateSprite("GamePanelMC", true, this, {this, &WordTypeGameScreen::onButton},
                                     LEXIQ_LAYOUT_GROUP, LexiqEmbed);
}

void WordTypeGameScreen::onBuilt() {
    removeEventListener(EventType::SPRITE_GENERATED, this, &WordTypeGameScreen::onBuilt);
    if (const auto display = childAs<TextField>("display")) {
        display->setFontName(std::string(FONT));
        display->setKerning(true);
        display->setColor(DISPLAY_COLOR);
    }
    if (const auto display2 = childAs<TextField>("display2")) {
        display2->setFontName(std::string(FONT));
        display2->setKerning(true);
        display2->setColor(DISPLAY2_COLOR);
        display2->setHAlign(HAlign::Right);
    }
    if (const auto bubble = childAs<Sprite>("scoreBubble")) {
        _scoreText = bubble->childAs<TextField>("score");
        if (_scoreText) {
            _scoreText->setFontName(std::string(FONT));
            _scoreText->setShrinksToFit(true);
        }
    }
    _ready = childAs<Sprite>("ready");
    _go = childAs<Sprite>("go");
    // Taken off the screen but kept in the members, for `playIntro` to show them again in each
    // game.
    removeChild(_ready);
    removeChild(_go);

    _barBomb = std::make_shared<ProgressBar>();
    _barBomb->init(ProgressBar::SMALL);
    _barTime = std::make_shared<ProgressBar>();
    _barTime->init(ProgressBar::SMALL);
    _barErase = std::make_shared<ProgressBar>();
    // One bar reports for all three: it is started last, and its event makes `onBarsBuilt` place
    // the other two as well.
    _barErase->addEventListener(EventType::SPRITE_GENERATED, this, &WordTypeGameScreen::onBarsBuilt);
    _barErase->init(ProgressBar::SMALL);

    if (const auto background = childAt(0))
        background->setTouchable(true);
    _wordTitle = std::make_shared<WordTitle>();
    _wordTitle->setPosition(TITLE_PLACE.x, TITLE_PLACE.y);
    addChild(_wordTitle);
    setScore(0);
    _teacherStatus = addNew<TeacherStatus>();
    _bombEffect = std::make_shared<BombExplosion>();
    _feverEffect = std::make_shared<FeverExplosion>();
    _timesUp = std::make_shared<TimesUp>();
    _broom = std::make_shared<BroomAnim>();
    // Sent once the title and the effects exist, without waiting for the time bar, which is why
    // later code checks `_timeBar` before using it.
    dispatchEvent(EventType::GAME_READY);
}

void WordTypeGameScreen::onBarsBuilt() {
    placeBar(_barErase, "blueBar0");
    placeBar(_barBomb, "blueBar1");
    placeBar(_barTime, "blueBar2");
    for (const auto& bar : {_barErase, _barBomb, _barTime})
        bar->addEventListener(EventType::LEXIQ_FILLED_ITEM, this, &WordTypeGameScreen::onFilledItem);

    _timeBar = std::make_shared<ProgressBar>();
    _timeBar->setName("timeBar");
    _timeBar->addEventListener(EventType::SPRITE_GENERATED, this, &WordTypeGameScreen::onTimeBarBuilt);
    _timeBar->init(ProgressBar::LARGE);
}

void WordTypeGameScreen::onTimeBarBuilt() {
    placeBar(_timeBar, "greenBar");
    // Full from the start, not only once the clock runs.
    _timeBar->setPercent(1);
    _timeBar->setPercentDepth(1);
    _padContainer->setPosition(GRID_PLACE.x, GRID_PLACE.y);
    addChild(_padContainer);
}

void WordTypeGameScreen::placeBar(const std::shared_ptr<ProgressBar>& bar, std::string_view placeholder) {
    if (const auto place = childByName(placeholder)) {
        // The placeholder is positioned by its corner and the bar by its centre, hence the added
        // half: a placeholder at x 100 puts a bar 60 wide at x 130. The bar must be built by now,
        // or its width is not yet known.
        bar->setPosition(place->x() + bar->width() / 2, place->y() + bar->height() / 2);
        // A placeholder shares the textures of the screen's layout: it goes without being disposed.
        removeChild(place.get());
    }
    addChild(bar);
}

void WordTypeGameScreen::onButton(Event& event) {
    if (pressedName(event) != "pauseButton")
        return;
    VcSound::i().playEffect(VcSound::SfxClick);
    dispatchEvent(EventType::GAME_PAUSE);
}

void WordTypeGameScreen::start() {
    if (_timesUp)
        _timesUp->removeFromParent();
    reset();
    if (_wordTitle)
        _wordTitle->setWord("");
    // Comes after the reset, because without intro pictures `playIntro` launches at once and would
    // need the fresh state.
    playIntro();
}

void WordTypeGameScreen::reset() {
    _library.init();
    _seconds = WordTypeConst::GAME_TIME_SEC;
    _combo = 0;
    setScore(0);
    // `startRound` counts up before it draws, so the first round is 0. `_nextRoundOf` then differs
    // from it, and that round can ask for its successor.
    _round = -1;
    _nextRoundOf = -1;
    for (const auto& bar : {_barErase, _barBomb, _barTime}) {
        if (bar)
            bar->setPercent(0);
    }
    _padContainer->setVisible(false);
    _launched = false;
    _itemList.clear();
}

void WordTypeGameScreen::playIntro() {
    if (!_ready || !_go) {
        launch();
        return;
    }
    // The last intro left both pictures enlarged and transparent, so scale and alpha are put back
    // before each showing.
    _ready->setAlpha(1);
    _ready->setScale(1);
    addChild(_ready);
    LexiqSoundManager::i().playEffect("LexiqReady");
    // The second picture starts in the first one's completion, and play in the second one's. Both
    // tweens are bound to this screen, so `shutDown` cancels the chain wherever it stands.
    frameClock().tween(this, _ready, READY_FADE).delay(READY_HOLD).scale(INTRO_GROWTH).alpha(0).onComplete([this] {
        _ready->removeFromParent();
        LexiqSoundManager::i().playEffect("LexiqGo");
        _go->setScale(1);
        _go->setAlpha(1);
        addChild(_go);
        frameClock().tween(this, _go, GO_FADE).delay(GO_HOLD).scale(INTRO_GROWTH).alpha(0).onComplete([this] {
            _go->removeFromParent();
            launch();
        });
    });
}

void WordTypeGameScreen::launch() {
    LexiqSoundManager::i().playBgm("BgmGame");
    // From here on `setIsPause` may show the grid again; before that it has to stay hidden under
    // the intro.
    _launched = true;
    // A pause asked for during the intro keeps the grid out of sight until the player comes back.
    _padContainer->setVisible(!_isPause);
    frameClock().addPerFrame(this, &WordTypeGameScreen::advance);
    _padContainer->setEnabled(!_isPause);
    if (_timeBar) {
        _timeBar->setPercent(1);
        _timeBar->setPercentDepth(1);
    }
    startRound();
    _isPlaying = true;
}

void WordTypeGameScreen::advance(double seconds) {
    // The frame's time is thrown away during a pause, which is what stops the clock.
    if (_isPause)
        return;
    _seconds -= seconds;
    showTimeLeft();
    // Rounded down, so the 5 shows as soon as less than six seconds remain.
    countDown(floorToInt(std::max(_seconds, 0.0)));
    if (_seconds <= 0)
        timeUp();
}

void WordTypeGameScreen::showTimeLeft() {
    if (!_timeBar)
        return;
    // A clock item can lift the time above the 60 seconds of a full game; the bar then just stays
    // full until the time is back below that.
    const double share = std::clamp(_seconds / WordTypeConst::GAME_TIME_SEC, 0.0, 1.0);
    _timeBar->setPercent(share);
    _timeBar->setPercentDepth(share);
}

void WordTypeGameScreen::countDown(int seconds) {
    // Called on each frame, so the last value is remembered to play a digit once. If a clock item
    // lifts the time again, the digits are played anew on the way down.
    if (seconds == _lastSecond)
        return;
    _lastSecond = seconds;
    if (seconds < 1 || seconds > COUNT_DOWN_FROM)
        return;
    const std::string digit = std::to_string(seconds);
    LexiqSoundManager::i().playEffect("CountDown" + digit);
    flashOnTimeBar("count_down_" + digit);
}

void WordTypeGameScreen::flashOnTimeBar(std::string_view picture) {
    auto texture = LexiqEmbed.texture(picture);
    if (!texture)
        return;
    auto image = addNew<Image>(texture);
    image->setName(std::string(picture));
    image->setTouchable(false);
    image->centerPivot();
    if (_timeBar)
        image->setPosition(_timeBar->x(), _timeBar->y());
    frameClock()
        .tween(this, image, FLASH_FADE)
        .delay(FLASH_HOLD)
        .scale(FLASH_GROWTH)
        .alpha(0)
        .onComplete([image, texture] {
            // The callback holds the image and its texture, and disposes of both after the fade.
            // The texture was loaded for this one flash.
            image->removeFromParent(true);
            texture->dispose();
        });
}

void WordTypeGameScreen::startRound() {
    if (_bombEffect)
        _bombEffect->removeFromParent();
    ++_round;
    // A group without words gives an empty word: the title stays blank and the grid holds no
    // letter that can be tapped with success.
    _word = _library.getWord(WordTypeConst::getLength(_round)).value_or("");
    if (const auto display2 = childAs<TextField>("display2"))
        display2->setText("");
    if (_wordTitle)
        _wordTitle->setWord(_word);
    std::string item;
    // Each round takes one item at most, the one charged first; the rest wait for the rounds after
    // it.
    if (!_itemList.empty()) {
        item = std::move(_itemList.front());
        _itemList.pop_front();
    }
    _padContainer->start(_word, item);
}

void WordTypeGameScreen::scheduleNextRound(double delay) {
    // A round asks for its successor once, however it ends.
    if (_nextRoundOf == _round)
        return;
    // Both a finished word and a bomb can end a round. If round 4 has already asked, a second
    // request returns above, and so the delay of the first one holds.
    _nextRoundOf = _round;
    frameClock().delayCall(&_rounds, delay, [this] { startRound(); });
}

void WordTypeGameScreen::onTap(Event& event) {
    const std::string_view type = event.type();
    if (type == EventType::WORD_TAP_FAIL.name) {
        if (_teacherStatus)
            _teacherStatus->showAnim(TeacherStatus::TYPE_MAD);
        LexiqSoundManager::i().playEffect("TeacherSad");
        // A wrong tap costs no points, but dropping the combo to 0 also ends a running fever.
        setCombo(0);
        return;
    }
    const auto* tap = event.data<WordTapData>();
    if (!tap)
        return;

    if (type == EventType::WORD_TAP_COMPLETE.name) {
        // Raised directly: the fever and the hit sound follow at the next tap.
        ++_combo;
        if (_teacherStatus)
            _teacherStatus->showAnim(TeacherStatus::TYPE_HAPPY);
        if (_wordTitle)
            _wordTitle->removeLetter(tap->letter);
        charge(tap->letter, _combo);
        LexiqSoundManager::i().playEffect("LexiqClearWord");
        addPoints(withFever(WordTypeConst::getCellScore(_combo), _isFever));
        scheduleNextRound(NEXT_ROUND_DELAY);
        return;
    }

    if (_wordTitle)
        _wordTitle->removeLetter(tap->letter);
    if (tap->skipItem) {
        // Cleared by the bomb: the combo and the bars stay as they are.
        addPoints(withFever(WordTypeConst::getCellScore(_combo), _isFever));
        return;
    }
    // The charge uses the combo from before this tap and the points the one after it. A first tap
    // thus charges 100 * 0.0003 = 0.03 of a bar and scores for a doubled combo of 2, which is 137.
    // Doubling reaches the cap of 500 points from a combo of 5. The fever is switched within
    // `setCombo`, so the tap that brings the combo to 15 already earns the bonus.
    charge(tap->letter, _combo);
    setCombo(_combo + 1);
    addPoints(withFever(WordTypeConst::getCellScore(2 * _combo), _isFever));
}

void WordTypeGameScreen::onActivateItem(const ActivateItemData& data) {
    if (data.itemType == WordTypeConst::ITEM_BOMB) {
        // Noted while the grid is still handling the tap on the bomb, for `onBombDone` to compare
        // once the animation is over.
        _bombRound = _round;
        // Added for each explosion and taken off again in `onBombDone`, so that one explosion is
        // counted once.
        _bombEffect->addEventListener(BombExplosion::COMPLETE, this, &WordTypeGameScreen::onBombDone);
        _bombEffect->setPosition(CENTRE.x, CENTRE.y);
        addChild(_bombEffect);
        _bombEffect->start();
    } else if (data.itemType == WordTypeConst::ITEM_TIME) {
        _seconds += CLOCK_BONUS;
        flashOnTimeBar("effect10sec");
        LexiqSoundManager::i().playEffect("TimeBonus");
    } else if (data.itemType == WordTypeConst::ITEM_SWIPE) {
        // Just the animation; the grid clears the letters itself in its `sweep`.
        addChild(_broom);
        _broom->start();
    }
}

void WordTypeGameScreen::onBombDone() {
    _bombEffect->removeEventListener(BombExplosion::COMPLETE, this, &WordTypeGameScreen::onBombDone);
    LexiqSoundManager::i().playEffect("LexiqClearWord");
    addPoints(WordTypeConst::getCellScore(_combo));
    // The word may have been finished by hand just before the bomb went off, and its round is over already.
    if (_bombRound == _round)
        scheduleNextRound(AFTER_BOMB_DELAY);
}

// The sending bar decides the item. It goes to the back of the queue and appears on the grid in a
// later round, as `startRound` takes items from the front.
void WordTypeGameScreen::onFilledItem(Event& event) {
    const auto* bar = event.currentTargetAs<ProgressBar>();
    if (bar == _barErase.get())
        _itemList.emplace_back(WordTypeConst::ITEM_SWIPE);
    else if (bar == _barBomb.get())
        _itemList.emplace_back(WordTypeConst::ITEM_BOMB);
    else if (bar == _barTime.get())
        _itemList.emplace_back(WordTypeConst::ITEM_TIME);
    LexiqSoundManager::i().playEffect("BarFillUp");
}

void WordTypeGameScreen::charge(std::string_view letter, int combo) {
    const std::string_view kind = WordTypeConst::getItemType(letter);
    // At the highest combo a letter adds 500 * 0.0003 = 0.15 to its bar, and 0.1725 during the
    // fever.
    double amount = WordTypeConst::getCellScore(combo) * CHARGE_PER_POINT;
    if (_isFever)
        amount *= WordTypeConst::FEVER_BONUS;
    const auto& bar = kind == WordTypeConst::ITEM_SWIPE  ? _barErase
                      : kind == WordTypeConst::ITEM_BOMB ? _barBomb
                                                         : _barTime;
    if (bar)
        bar->update(bar->percent() + amount);
}

void WordTypeGameScreen::addPoints(int points) {
    setScore(_score + points);
}

void WordTypeGameScreen::setScore(int score) {
    _score = score;
    if (_scoreText)
        _scoreText->setText(std::to_string(score));
}

void WordTypeGameScreen::setCombo(int combo) {
    _combo = combo;
    // Both states follow from the combo alone: 10 turns the little fever on, 15 the full one, and
    // falling below those values turns them off. The setters ignore a value that has not changed,
    // so calling them at every tap is fine.
    setIsLittleFever(combo >= WordTypeConst::LITTLE_FEVER);
    setIsFever(combo >= WordTypeConst::FEVER_COUNT);
    if (combo > 0)
        LexiqSoundManager::i().playEffect("Hit" + std::to_string(std::min(combo, LOUDEST_HIT)));
}

void WordTypeGameScreen::setIsLittleFever(bool littleFever) {
    if (littleFever == _isLittleFever)
        return;
    _isLittleFever = littleFever;
    if (littleFever)
        LexiqSoundManager::i().playEffect("KeepItUp");
}

void WordTypeGameScreen::setIsFever(bool fever) {
    // Without this check each further tap in a fever would restart the music and the explosion.
    if (fever == _isFever)
        return;
    _isFever = fever;
    if (fever) {
        LexiqSoundManager::i().playBgm(chance().random() > 0.5 ? "BgmGameFast" : "BgmGameFast1");
        LexiqSoundManager::i().playEffect("Fever");
        // Sent through the engine, where `WordType` listens to change the backdrop.
        VeskoEngine::i().dispatchEventWith(EventType::LEXIQ_FEVER_ON);
        _feverEffect->setPosition(CENTRE.x, CENTRE.y);
        addChild(_feverEffect);
        _feverEffect->start();
    } else {
        LexiqSoundManager::i().playBgm("BgmGame");
        VeskoEngine::i().dispatchEventWith(EventType::LEXIQ_FEVER_OFF);
        _isLittleFever = false;
    }
}

void WordTypeGameScreen::setIsPause(bool pause) {
    // `advance` reads this flag to hold the clock. The grid and the title are hidden together, so
    // the word cannot be studied while time stands still.
    _isPause = pause;
    // Once the time has run out the grid takes no more taps, whatever the pause panel does.
    _padContainer->setEnabled(!pause && _isPlaying);
    _padContainer->setVisible(!pause && _launched);
    if (_wordTitle)
        _wordTitle->setVisible(!pause);
}

void WordTypeGameScreen::timeUp() {
    _seconds = 0;
    _padContainer->setEnabled(false);
    // Taken off here, so that the time runs out once for each launch.
    frameClock().removePerFrame(this, &WordTypeGameScreen::advance);
    _isPlaying = false;
    // The music is stopped before the closing sound is played; the other way round, the stop could
    // cut that sound off.
    LexiqSoundManager::i().stop();
    LexiqSoundManager::i().playEffect("LexiqTimesUp");
    _timesUp->setPosition(CENTRE.x, CENTRE.y);
    addChild(_timesUp);
    _timesUp->start();
    // Sent directly and whether or not a fever is on, since `setIsFever` would start the game
    // music again.
    VeskoEngine::i().dispatchEventWith(EventType::LEXIQ_FEVER_OFF);
    // The score is fixed now: points that still arrive in the three seconds before the results,
    // such as those of a bomb that is going off, do not count in the result.
    const int finalScore = _score;
    frameClock().delayCall(this, RESULT_DELAY,
                           [this, finalScore] { dispatchEvent(EventType::GAME_ENDED, {.score = finalScore}); });
}

void WordTypeGameScreen::shutDown() {
    // Tweens, delayed rounds and the frame call are stopped before the parts they use are taken
    // down.
    cancelPending();
    frameClock().removePerFrame(this, &WordTypeGameScreen::advance);
    _library.reset();
    // The grid is made in the constructor and so needs no check. The parts below come only with
    // `onBuilt` and may be missing if the game is closed early.
    _padContainer->shutDown();
    _padContainer->removeFromParent(true);
    for (const auto& bar : {_barErase, _barBomb, _barTime, _timeBar}) {
        if (bar) {
            bar->shutDown();
            bar->removeFromParent(true);
        }
    }
    if (_bombEffect)
        _bombEffect->shutDown();
    if (_feverEffect)
        _feverEffect->shutDown();
    if (_timesUp)
        _timesUp->shutDown();
    if (_broom)
        _broom->shutDown();
    if (_teacherStatus)
        _teacherStatus->shutDown();
    if (_wordTitle) {
        _wordTitle->removeFromParent();
        _wordTitle->shutDown();
    }
}

} // namespace vesko
