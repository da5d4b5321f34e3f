#pragma once

#include "module/party/halloween2011/game/Beam.h"
#include "module/party/halloween2011/game/Graveyard.h"
#include "module/party/halloween2011/game/HalloweenGame2Sound.h"
#include "module/party/halloween2011/host/DynamicModule.h"
#include "module/party/halloween2011/ui/HalloweenGameUI.h"
#include "module/party/halloween2011/ui/HalloweenStagePopup.h"
#include "platform/core/Result.h"

namespace vesko::halloween {

/// The ghost-zapping game. Each stage asks for a number of ghosts within a time, and a caught kid costs a life. The
/// host hears "DMOD_FINISHED" when the player closes the win panel, and "DMOD_END" when the player leaves.
class Halloween2011mg2 final : public DynamicModule {
public:
    /// The rate at which a host should advance the stage: clips, spawns and the beam's colours count frames.
    static constexpr double FRAME_RATE = 30;

    Halloween2011mg2();

    void start() override;
    void cleanUp() override;

private:
    using Target = Graveyard::Target;

    void onAddedToStage();
    void requestLevelFile();
    void onLevelFile(const Result<std::string>& body);
    void setUp();
    void onClick(const std::shared_ptr<vg::DisplayObject>& button, void (Halloween2011mg2::*action)());

    void onInstructionsClosed();
    void onStartAccepted();
    void onWinClosed();
    void playAgain();
    void leave();
    void hideEndPanels();
    void restoreLives();

    void nextLevel();
    void onStartStage();
    void endGame();
    void advanceIfCleared();
    void updatePanel();

    void onFrame2();
    void createGhost(double stayFactor);
    void selectGhost(const Target& target);
    void removeGhost(HalloweenGhost& target);
    void removeAllTargets();
    void onDestroy(Event& event);
    void onAttack(Event& event);
    void onGone(Event& event);

    void onPointerDown(Point point);
    void onPointerMove(Point point);
    void releaseAll();

    std::shared_ptr<vg::Container> _instructionPanel;
    std::shared_ptr<vg::Container> _startPanel;
    std::shared_ptr<vg::Container> _successPanel;
    std::shared_ptr<vg::Container> _failPanel;
    std::shared_ptr<HalloweenStagePopup> _popup = std::make_shared<HalloweenStagePopup>();
    std::shared_ptr<HalloweenGameUI> _ui = std::make_shared<HalloweenGameUI>();
    HalloweenGame2Sound _sound;
    /// Both exist from the arrival of the level file to the clean-up.
    std::optional<Graveyard> _graveyard;
    std::optional<Beam> _beam;
    /// What the game listens to, besides its targets.
    std::vector<Weak<EventDispatcher>> _heard;

    bool _inGame = false;
    /// Frames until the next spawn, and until the next ambient sound.
    int _count = 50;
    int _soundCount = 80;
};

} // namespace vesko::halloween
