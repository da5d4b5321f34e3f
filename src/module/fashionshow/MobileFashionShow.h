#pragma once

#include "client/entity/Entity.h"
#include "client/net/SuppressedListeners.h"
#include "module/fashionshow/ShowContext.h"
#include "shell/Module.h"

#include <functional>

namespace vesko {

class LorvaneClient;
class ShowFlow;
class ShowPosing;
class ShowResults;
class ShowStage;
struct AvatarUpdateData;
struct User;

/// The room module of a show room. It builds the stage, takes the room's moves and looks over from the world for
/// the time of the show, and hands the server's messages to its collaborators: the flow of states and rounds, the
/// posing, and the scores and results.
///
/// The show ends when the player leaves it through the exit button, or when the world ends the room's modules: a
/// room change by the server or a lost connection. Either way the stage, the music and the listeners go, once.
class MobileFashionShow final : public Module {
public:
    MobileFashionShow();
    ~MobileFashionShow() override;

    void start() override;
    void shutDown() override;

    const ShowContext& context() const { return _context; }

private:
    using Maker = std::function<std::shared_ptr<Sprite>()>;

    void buildNext();
    void onWidgetsBuilt();
    void setUpStage();
    void setUpGame();

    void onUserMoved(const std::string& user, const std::string& room, int x, int y);
    void onLookChanged(const std::string& roomId, const std::shared_ptr<User>& user);
    void onAvatarUpdate(const AvatarUpdateData& update);

    void onExitButton();
    void onExitConfirmed();
    void tearDown();

    ShowContext _context;
    std::shared_ptr<LorvaneClient> _connection;
    std::unique_ptr<ShowStage> _stage;
    std::unique_ptr<ShowFlow> _flow;
    std::unique_ptr<ShowPosing> _posing;
    std::unique_ptr<ShowResults> _results;
    std::vector<Maker> _makers;
    std::size_t _built = 0;
    std::shared_ptr<Sprite> _building;
    /// The world's own listeners to the moves and looks in the room, set aside while the show places the avatars.
    std::vector<SuppressedListeners> _worldListeners;
    bool _exitConfirmBuilt = false;
    bool _tornDown = false;
};

} // namespace vesko
