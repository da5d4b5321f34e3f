#pragma once

#include "platform/gpu/Sprite.h"

namespace vesko {

class GameRankingPanel;

/// The dialog that offers the fashion show, the word game and the word game's ranking. The HUD is hidden meanwhile.
class GameListPanel final : public Sprite {
public:
    /// Shows the list, building it the first time.
    void start();
    /// In any state: takes the list and its own dialogs off the stack, and drops whatever is still being built.
    void shutDown();

private:
    void build();
    void onBuilt();
    void show();
    void close();
    void onButton(Event& event);
    void showCloseButton(bool shown);

    /// A part of the layout, but shown as a dialog of its own.
    std::shared_ptr<Sprite> _confirmPanel;
    std::shared_ptr<GameRankingPanel> _rankingDialog;
    bool _built = false;
};

} // namespace vesko
