#pragma once

#include "game/GameBase.h"

namespace vesko {

class BulkContainer;
class Image;
class InitialLoadingScreen;
class LexiqPausePanel;
class LexiqResultPanel;
class Quad;
class WordTypeGameScreen;
class WordTypeTutorial;
struct GameResultData;

/// The word game as the host sees it: a loading screen, the tutorial, a minute of play with its pause panel and its
/// fever lights, and the results. It tells the host `GAME_ENDED` when the results are closed and `GAME_CANCEL` when
/// the player gives up.
class WordType final : public GameBase {
public:
    static constexpr int LEVEL = 5;
    static constexpr Point PAUSE_PLACE{234, 145};

    void start() override;
    void replay() override;
    void shutDown() override;

    const std::shared_ptr<WordTypeGameScreen>& playScreen() const { return _playScreen; }

private:
    void build();
    /// The fever's lights and sky, and the pause panel, made again for a replay.
    void makePlayParts();
    void onPartBuilt(Event& event);
    void onPlayScreenReady();
    void showTutorial();
    void onTutorialBuilt();
    void onTutorialDone();
    void startPlay();
    void onResume();
    void onTutorialAsked();
    void onQuit();
    void pause();
    void hidePausePanel();
    void onDevicePause();
    void onFeverOn();
    void onFeverOff();
    void onLittleFeverOn();
    void onPlayEnded(const GameResultData& result);
    void onResultsBuilt();
    void onResultsClosed(Event& event);
    void dropTutorial();
    void dropLoadingScreen();
    void dropPlayScreen();
    void dropPausePanel();
    /// With the sky beneath it.
    void dropBulkContainer();

    std::shared_ptr<Sprite> _backdrop;
    std::shared_ptr<InitialLoadingScreen> _loadingScreen;
    std::shared_ptr<WordTypeGameScreen> _playScreen;
    std::shared_ptr<WordTypeTutorial> _tutorial;
    std::shared_ptr<LexiqPausePanel> _pausePanel;
    /// Dims the game behind the pause panel, so that the panel's buttons stand out from the board.
    std::shared_ptr<Quad> _pauseShade;
    std::shared_ptr<BulkContainer> _bulkContainer;
    /// What the bulbs shine on while the fever lasts, in place of the backdrop.
    std::shared_ptr<Image> _feverSky;
    std::shared_ptr<LexiqResultPanel> _resultPanel;
    bool _backdropBuilt = false;
    bool _loadingBuilt = false;
    bool _fontRegistered = false;
    /// The steps towards a tutorial, which the end of play drops.
    Scope _tutorialSteps{this};
};

} // namespace vesko
