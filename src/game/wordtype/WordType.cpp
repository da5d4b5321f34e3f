/*
 * Runs the word game from the loading screen to the results by building each stage, waiting for
 * its event and then moving on. `start` leads through `build`, the play screen and the tutorial to
 * `startPlay`; the end of play swaps the play parts for the result panel, and closing that tells
 * the host to end or replay. Stages are built asynchronously, so the handlers check that their
 * part still exists. Parts are held in shared pointers that the drop methods empty, and a null
 * pointer means that the part is not there.
 */
#include "game/wordtype/WordType.h"

#include "client/entity/User.h"
#include "common/EventType.h"
#include "common/util/Util.h"
#include "display/DisplayConverter.h"
#include "display/EmbeddedFonts.h"
#include "game/wordtype/BulkContainer.h"
#include "game/wordtype/InitialLoadingScreen.h"
#include "game/wordtype/LexiqEmbed.h"
#include "game/wordtype/LexiqPausePanel.h"
#include "game/wordtype/LexiqResultPanel.h"
#include "game/wordtype/LexiqSoundManager.h"
#include "game/wordtype/WordTypeConst.h"
#include "game/wordtype/WordTypeGameScreen.h"
#include "game/wordtype/WordTypeTutorial.h"
#include "platform/core/FrameClock.h"
#include "platform/gpu/FontRegistry.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Quad.h"
#include "platform/window/Runtime.h"
#include "shell/VeskoEngine.h"
#include "shell/sound/VcSound.h"

namespace vesko {

namespace {

constexpr std::string_view FONT = "BigVAG";
constexpr double BUILD_DELAY = 0.5;
constexpr double TUTORIAL_DELAY = 0.3;
constexpr double PLAY_DELAY = 1;
constexpr std::uint32_t SHADE_COLOR = 0x2A1A4A;
constexpr double SHADE_ALPHA = 0.45;

// Takes a part down for good; a null part is ignored. Its pending calls are cancelled first, so
// that no delayed step runs on a sprite that has been disposed of.
void destroy(const std::shared_ptr<Sprite>& sprite) {
    if (!sprite)
        return;
    sprite->cancelPending();
    sprite->removeFromParent();
    DisplayConverter::destroyPanel(sprite);
    sprite->dispose();
}

} // namespace

void WordType::start() {
    setName("wordType");
    VcSound::i().stop(true);
    LexiqSoundManager::i().cache();
    setLevel(LEVEL);
    registerEmbeddedFont(FONT);
    // Remembered so that `shutDown` removes the font only if `start` registered it, and only once.
    _fontRegistered = true;
    // Bound to this object, so that `cancelPending` in `shutDown` drops the build if the game is
    // closed within the half second.
    frameClock().delayCall(this, BUILD_DELAY, [this] { build(); });

    IVeskoEngine& engine = VeskoEngine::i();
    // The play screen sends its fever events through the engine rather than to its parent, so they
    // are listened for there; `shutDown` takes these listeners off again.
    engine.addEventListener(EventType::LEXIQ_FEVER_OFF, this, &WordType::onFeverOff);
    engine.addEventListener(EventType::LEXIQ_FEVER_ON, this, &WordType::onFeverOn);
    engine.addEventListener(EventType::LEXIQ_LITTLE_FEVER_ON, this, &WordType::onLittleFeverOn);
    runtime().addEventListener(EventType::DEVICE_PAUSE, this, &WordType::onDevicePause);
}

void WordType::build() {
    // Both flags are cleared before either part is begun, because the two may finish in either
    // order and `onPartBuilt` waits for both.
    _backdropBuilt = false;
    _loadingBuilt = false;
    _backdrop = std::make_shared<Sprite>();
    _backdrop->setName("backdrop");
    // Attached before the sprite is built, so that the event is not missed even if building
    // finishes at once.
    _backdrop->addEventListener(EventType::SPRITE_GENERATED, this, &WordType::onPartBuilt);
    DisplayConverter::reCreateSprite("GameBgMC", false, _backdrop, {}, LEXIQ_LAYOUT_GROUP, LexiqEmbed);

    _loadingScreen = std::make_shared<InitialLoadingScreen>();
    _loadingScreen->setName("loadingScreen");
    _loadingScreen->addEventListener(EventType::SPRITE_GENERATED, this, &WordType::onPartBuilt);

    makePlayParts();
}

// Makes just the parts that are missing, so it serves both the first build and a replay, where
// `onPlayEnded` has dropped them.
void WordType::makePlayParts() {
    if (!_bulkContainer) {
        _bulkContainer = std::make_shared<BulkContainer>();
        _bulkContainer->init();
    }
    if (!_feverSky) {
        _feverSky = std::make_shared<Image>(LexiqEmbed.texture("fever_night"));
        _feverSky->setName("feverSky");
        _feverSky->setTouchable(false);
        _feverSky->setVisible(false);
    }
    if (!_pausePanel) {
        _pausePanel = std::make_shared<LexiqPausePanel>();
        _pausePanel->addEventListener(EventType::GAME_RESUME, this, &WordType::onResume);
        _pausePanel->addEventListener(EventType::LEXIQ_TUTORIAL, this, &WordType::onTutorialAsked);
        _pausePanel->addEventListener(EventType::GAME_QUIT, this, &WordType::onQuit);
    }
}

// Shared by the backdrop and the loading screen. The first of them to arrive sets its flag and
// returns; the second carries on with the game.
void WordType::onPartBuilt(Event& event) {
    if (event.currentTarget() == _backdrop.get())
        _backdropBuilt = true;
    else
        _loadingBuilt = true;
    if (!_backdropBuilt || !_loadingBuilt)
        return;

    // The backdrop is added first so that the loading screen lies over it.
    addChild(_backdrop);
    addChild(_loadingScreen);
    _loadingScreen->startThread(true);
    LexiqSoundManager::i().playBgm("BgmMenu");
    _playScreen = std::make_shared<WordTypeGameScreen>();
    _playScreen->addEventListener(EventType::GAME_READY, this, &WordType::onPlayScreenReady);
    _playScreen->addEventListener(EventType::GAME_PAUSE, this, &WordType::pause);
}

void WordType::onPlayScreenReady() {
    // The end of play is listened for from here on, once the screen has reported that it is ready.
    _playScreen->removeEventListener(EventType::GAME_READY, this, &WordType::onPlayScreenReady);
    _playScreen->addEventListener(EventType::GAME_ENDED, this, &WordType::onPlayEnded);
    showTutorial();
}

void WordType::showTutorial() {
    // An earlier tutorial is taken down first, since this is reached both at the beginning and
    // from the pause panel.
    dropTutorial();
    _tutorial = std::make_shared<WordTypeTutorial>();
    _tutorial->setName("tutorial");
    _tutorial->addEventListener(EventType::SPRITE_GENERATED, this, &WordType::onTutorialBuilt);
    _tutorial->start();
}

void WordType::onTutorialBuilt() {
    frameClock().delayCall(&_tutorialSteps, TUTORIAL_DELAY, [this] {
        // The tutorial may have been dropped during the delay.
        if (!_tutorial)
            return;
        VeskoEngine::i().hideLoading();
        _tutorial->addEventListener(WordTypeTutorial::COMPLETE, this, &WordType::onTutorialDone);
        _tutorial->playTutorial();
        // The loading screen stays until the tutorial can take its place. When the tutorial was
        // opened from the pause panel it is long gone, and this does nothing.
        dropLoadingScreen();
        addChild(_tutorial);
    });
}

void WordType::onTutorialDone() {
    dropTutorial();
    Util::setClientCookieValue(WordTypeConst::LEXIQ_TUTORIAL_SEEN, "true");
    if (!_playScreen)
        return;
    // Tells the two ways into the tutorial apart. Before play it leads on to the game after
    // `PLAY_DELAY`; during play it brings the screen back under the pause panel, so the clock
    // stays stopped until the player resumes.
    if (!_playScreen->isPlaying()) {
        VeskoEngine::i().showLoading(false);
        frameClock().delayCall(&_tutorialSteps, PLAY_DELAY, [this] { startPlay(); });
    } else {
        _playScreen->setVisible(true);
        pause();
    }
}

void WordType::startPlay() {
    dropLoadingScreen();
    VeskoEngine::i().hideLoading();
    if (!_playScreen)
        return;
    // The order of adding sets the layers: the sky lowest, the bulbs over it, the play screen on
    // top.
    addChild(_feverSky);
    addChild(_bulkContainer);
    addChild(_playScreen);
    _playScreen->start();
}

void WordType::onResume() {
    hidePausePanel();
    if (!_playScreen)
        return;
    _playScreen->setVisible(true);
    _playScreen->setIsPause(false);
}

// The play screen is only hidden and stays paused, so the time left and the score are kept while
// the tutorial runs.
void WordType::onTutorialAsked() {
    hidePausePanel();
    if (_playScreen)
        _playScreen->setVisible(false);
    VeskoEngine::i().showLoading(false);
    frameClock().delayCall(&_tutorialSteps, PLAY_DELAY, [this] { showTutorial(); });
}

void WordType::onQuit() {
    hidePausePanel();
    dispatchEvent(EventType::GAME_CANCEL);
}

void WordType::pause() {
    if (!_playScreen || !_pausePanel)
        return;
    _playScreen->setIsPause(true);
    // Made at the first pause and kept for later ones; `hidePausePanel` merely detaches it.
    if (!_pauseShade) {
        _pauseShade = std::make_shared<Quad>(Runtime::STAGE_WIDTH, Runtime::STAGE_HEIGHT, SHADE_COLOR);
        _pauseShade->setName("pauseShade");
        _pauseShade->setAlpha(SHADE_ALPHA);
        _pauseShade->setTouchable(false);
    }
    // The shade goes in before the panel, so that it dims the game and not the panel's buttons.
    addChild(_pauseShade);
    _pausePanel->setPosition(PAUSE_PLACE.x, PAUSE_PLACE.y);
    addChild(_pausePanel);
}

void WordType::hidePausePanel() {
    if (_pauseShade)
        _pauseShade->removeFromParent();
    if (_pausePanel)
        _pausePanel->removeFromParent();
}

void WordType::onDevicePause() {
    if (_playScreen && _playScreen->isPlaying())
        pause();
}

void WordType::onFeverOn() {
    if (_backdrop)
        _backdrop->setVisible(false);
    if (_feverSky)
        _feverSky->setVisible(true);
    if (_bulkContainer)
        _bulkContainer->startFever();
}

// May arrive without a fever before it, because the play screen sends this event whenever time
// runs out; each step therefore has to do no harm when nothing is lit.
void WordType::onFeverOff() {
    if (_bulkContainer)
        _bulkContainer->stopFever();
    if (_feverSky)
        _feverSky->setVisible(false);
    if (_backdrop)
        _backdrop->setVisible(true);
}

void WordType::onLittleFeverOn() {
    if (_backdrop)
        _backdrop->setVisible(false);
}

void WordType::onPlayEnded(const GameResultData& result) {
    // A tutorial that was asked for just before the end must not come up over the results.
    _tutorialSteps.cancelPending();
    // The pause panel and a tutorial can still be open at this point, because the results come a
    // few seconds after the time has run out. Everything from play goes before the result panel is
    // made.
    dropPlayScreen();
    dropTutorial();
    dropPausePanel();
    dropBulkContainer();
    dropLoadingScreen();

    setScore(result.score);
    const auto player = VeskoEngine::i().selfUser();
    _resultPanel = std::make_shared<LexiqResultPanel>();
    _resultPanel->addEventListener(EventType::SPRITE_GENERATED, this, &WordType::onResultsBuilt);
    // Without a signed-in user the player counts as not premium.
    _resultPanel->start(score(), conversionRate(), player && player->isPremiumMember);
    VeskoEngine::i().showLoading(false);
}

void WordType::onResultsBuilt() {
    LexiqSoundManager::i().playBgm("BgmMenu");
    VeskoEngine::i().hideLoading();
    addChild(_resultPanel);
    _resultPanel->addEventListener(EventType::GAME_ENDED, this, &WordType::onResultsClosed);
    _resultPanel->addEventListener(EventType::GAME_REPLAY, this, &WordType::onResultsClosed);
}

void WordType::onResultsClosed(Event& event) {
    // Read before the panel is destroyed, as the panel is what sent the event.
    const bool replay = event.type() == EventType::GAME_REPLAY.name;
    if (const auto panel = std::exchange(_resultPanel, nullptr)) {
        panel->removeEventListeners(this);
        destroy(panel);
    }
    const GameResultData data{.score = score(), .conversionRate = conversionRate()};
    dispatchEvent(replay ? EventType::GAME_REPLAY : EventType::GAME_ENDED, data);
}

// Starts over without a tutorial: a new play screen goes straight to `startPlay` once it is ready.
// The backdrop is still the one from `build`.
void WordType::replay() {
    LexiqSoundManager::i().stop();
    // The results have let the play screen, the lights and the pause panel go: play again on new ones.
    makePlayParts();
    if (_playScreen) {
        startPlay();
        return;
    }
    _playScreen = std::make_shared<WordTypeGameScreen>();
    _playScreen->addEventListener(EventType::GAME_PAUSE, this, &WordType::pause);
    _playScreen->addEventListener(EventType::GAME_ENDED, this, &WordType::onPlayEnded);
    _playScreen->addEventListener(EventType::GAME_READY, this, [this] { startPlay(); });
}

void WordType::dropTutorial() {
    // The member is emptied before the teardown, so that code running meanwhile finds no tutorial.
    // The same pattern is used by the other drop methods.
    if (const auto tutorial = std::exchange(_tutorial, nullptr)) {
        tutorial->removeEventListeners(this);
        destroy(tutorial);
    }
}

void WordType::dropLoadingScreen() {
    if (const auto loading = std::exchange(_loadingScreen, nullptr))
        destroy(loading);
}

void WordType::dropPausePanel() {
    hidePausePanel();
    if (const auto panel = std::exchange(_pausePanel, nullptr))
        destroy(panel);
}

void WordType::dropBulkContainer() {
    if (const auto bulbs = std::exchange(_bulkContainer, nullptr)) {
        bulbs->shutDown();
        destroy(bulbs);
    }
    if (const auto sky = std::exchange(_feverSky, nullptr)) {
        sky->removeFromParent();
        // The sky's texture was loaded for it alone in `makePlayParts`, so it is disposed of along
        // with the image.
        if (sky->texture())
            sky->texture()->dispose();
        sky->dispose();
    }
}

void WordType::dropPlayScreen() {
    if (const auto screen = std::exchange(_playScreen, nullptr)) {
        // Listeners come off first, so that nothing the screen sends while closing can start
        // another stage.
        screen->removeEventListeners(this);
        screen->shutDown();
        destroy(screen);
    }
}

void WordType::shutDown() {
    // Delayed steps are dropped before any part is, since they would act on parts that are about
    // to go. Every part below may be missing, so this works at whatever stage the game is closed.
    cancelPending();
    if (std::exchange(_fontRegistered, false))
        fonts().remove(FONT);
    LexiqSoundManager::i().stop();
    LexiqSoundManager::i().shutDown();
    VeskoEngine::i().removeEventListeners(this);
    runtime().removeEventListeners(this);

    dropLoadingScreen();
    dropPlayScreen();
    dropTutorial();
    if (const auto panel = std::exchange(_resultPanel, nullptr))
        destroy(panel);
    dropPausePanel();
    dropBulkContainer();
    if (const auto backdrop = std::exchange(_backdrop, nullptr))
        destroy(backdrop);
    GameBase::shutDown();
}

} // namespace vesko
