#pragma once

#include "game/wordtype/WordLibrary.h"
#include "platform/gpu/Sprite.h"

#include <deque>
#include <optional>
#include <string>

namespace vesko {

class BombExplosion;
class BroomAnim;
class FeverExplosion;
class ProgressBar;
class TeacherStatus;
class TextField;
class TimesUp;
class WordPadContainer;
class WordTitle;
struct ActivateItemData;

/// A minute of spelling: a word at the top, its letters in a grid below, a combo that raises the points, item bars
/// that fill with every letter, and a fever once the combo is high enough.
///
/// It sends `GAME_READY` when built, `GAME_PAUSE` for its pause button, and `GAME_ENDED` three seconds after the time
/// has run out. On the engine it raises `LEXIQ_FEVER_ON` and `LEXIQ_FEVER_OFF`.
class WordTypeGameScreen final : public Sprite {
public:
    static constexpr Point GRID_PLACE{280, 167};
    static constexpr Point TITLE_PLACE{512, 30};
    static constexpr Point CENTRE{512, 384};
    static constexpr double CLOCK_BONUS = 10;

    WordTypeGameScreen();

    /// A fresh minute, opening with "ready" and "go".
    void start();
    void reset();
    void shutDown();

    bool isPause() const { return _isPause; }
    void setIsPause(bool pause);
    bool isPlaying() const { return _isPlaying; }
    void setIsPlaying(bool playing) { _isPlaying = playing; }
    bool isFever() const { return _isFever; }
    void setIsFever(bool fever);
    bool isLittleFever() const { return _isLittleFever; }
    void setIsLittleFever(bool littleFever);
    int score() const { return _score; }
    void setScore(int score);
    int combo() const { return _combo; }
    void setCombo(int combo);

    double secondsLeft() const { return _seconds; }
    int round() const { return _round; }
    const std::string& word() const { return _word; }
    const std::deque<std::string>& itemList() const { return _itemList; }
    const std::shared_ptr<WordPadContainer>& padContainer() const { return _padContainer; }

private:
    void onBuilt();
    void onBarsBuilt();
    void onTimeBarBuilt();
    void placeBar(const std::shared_ptr<ProgressBar>& bar, std::string_view placeholder);
    void onButton(Event& event);

    void playIntro();
    void launch();
    void advance(double seconds);
    void countDown(int seconds);
    void startRound();
    void scheduleNextRound(double delay);
    void onTap(Event& event);
    void onActivateItem(const ActivateItemData& data);
    void onBombDone();
    void onFilledItem(Event& event);
    void charge(std::string_view letter, int combo);
    void addPoints(int points);
    void timeUp();
    /// A picture on the time bar that grows and fades, and is then freed.
    void flashOnTimeBar(std::string_view picture);
    void showTimeLeft();

    int _score = 0;
    double _seconds = 0;
    int _combo = 0;
    std::string _word;
    int _round = -1;
    int _lastSecond = 0;
    bool _isPlaying = false;
    bool _isPause = false;
    bool _isFever = false;
    bool _isLittleFever = false;
    /// The grid has been shown since the intro.
    bool _launched = false;
    /// The round that has already asked for the next one.
    int _nextRoundOf = -1;
    /// The round in which the bomb went off.
    int _bombRound = -1;
    std::deque<std::string> _itemList;

    WordLibrary _library;
    std::shared_ptr<WordPadContainer> _padContainer;
    std::shared_ptr<ProgressBar> _barErase;
    std::shared_ptr<ProgressBar> _barBomb;
    std::shared_ptr<ProgressBar> _barTime;
    std::shared_ptr<ProgressBar> _timeBar;
    std::shared_ptr<WordTitle> _wordTitle;
    std::shared_ptr<TeacherStatus> _teacherStatus;
    std::shared_ptr<BombExplosion> _bombEffect;
    std::shared_ptr<FeverExplosion> _feverEffect;
    std::shared_ptr<TimesUp> _timesUp;
    std::shared_ptr<BroomAnim> _broom;
    std::shared_ptr<Sprite> _ready;
    std::shared_ptr<Sprite> _go;
    std::shared_ptr<TextField> _scoreText;
    Scope _rounds{this};
};

} // namespace vesko
