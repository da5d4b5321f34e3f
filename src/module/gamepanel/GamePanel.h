#pragma once

#include "shell/Module.h"

namespace vesko {

class Button;
class GameListPanel;

/// The game centre's room module: a button in the top right corner that opens the list of games.
class GamePanel final : public Module {
public:
    void start() override;
    void shutDown() override;

private:
    void openList();

    std::shared_ptr<Button> _playButton;
    /// Made at the first tap, and then kept.
    std::shared_ptr<GameListPanel> _gameList;
};

} // namespace vesko
