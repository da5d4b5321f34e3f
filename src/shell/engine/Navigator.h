#pragma once

#include "platform/core/Object.h"
#include "shell/ScreenFactories.h"

#include <string_view>
#include <vector>

namespace vesko {

class IVeskoEngine;
struct User;

/// Opens the engine's screens, holds each until it ends, and keeps the ID phone and the map.
class Navigator final : public Object {
public:
    explicit Navigator(IVeskoEngine& engine);

    void openInventory();
    void showIDFone(std::shared_ptr<User> user);
    void showCatalog();
    void showMap();
    void movePage(std::string_view pageId);
    void openPage(std::string_view pageId);
    void openSetting();
    void showWhatIsLorvane();

    /// Does nothing when the phone has never been shown.
    void hideIDFone(double seconds = 0);
    /// Shuts every open screen down, and drops those that were about to open.
    void closeAll();

private:
    /// Shows the cover now, and calls `step` when it has been drawn.
    void behindCover(double delay, std::function<void()> step);
    std::shared_ptr<Module> open(const ScreenFactories::Factory<Module>& factory);
    void onScreenEnded(Module& screen);

    IVeskoEngine& _engine;
    Scope _openings{this};
    std::vector<std::shared_ptr<Module>> _openScreens;
    std::shared_ptr<IIDFone> _idFone;
    std::shared_ptr<Module> _worldMap;
};

} // namespace vesko
