#pragma once

#include "ghosts/EmptyWorld.h"
#include "ghosts/MovieView.h"
#include "ghosts/PlainTextEngine.h"
#include "module/party/halloween2011/Halloween2011mg2.h"
#include "platform/core/Signal.h"
#include "platform/net/Address.h"

namespace vesko::halloween {

/// The least world that can run the ghost game: it shows the module, and takes it down when it ends.
class GhostHost final : public EmptyWorld {
public:
    /// `site` serves the level file.
    explicit GhostHost(const Address& site);

    void startGame();
    /// Null when none is running.
    const std::shared_ptr<Halloween2011mg2>& game() const { return _game; }
    const std::shared_ptr<MovieView>& view() const { return _view; }
    /// After the clean-up: the event with which the module ended, and the module's name.
    Signal<std::string_view, std::string_view> onGameOver;

    std::string sessionId() override { return _sessionId; }
    void showDialog(Shared<vg::DisplayObject> dialog, bool, bool, bool) override;
    ITEngine* getTEngine() override { return &_textEngine; }

private:
    void onModuleEnded(Event& event, const DynamicModuleEvent& notice);

    std::string _sessionId;
    PlainTextEngine _textEngine;
    std::shared_ptr<MovieView> _view;
    std::shared_ptr<Halloween2011mg2> _game;
};

} // namespace vesko::halloween
