#pragma once

#include "module/fashionshow/FashionShowState.h"
#include "platform/core/Geometry.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace vesko {

class ExitConfirmPanel;
class FashionShowClient;
class FinalResultPanel;
class FinalThemePanel;
class IRasterAvatar;
class LoadedSprite;
class SoundManager;
class StageTV;
class ThemeSelectionPanel;
class TimerNotification;
class UserScoreBoard;
class UserStatusScreen;
class UserThemeScorePanel;
struct FashionShowParty;
struct Theme;

/// What the show's controller and its collaborators share: the state that the server drives, and the widgets of the
/// stage. The controller owns it.
struct ShowContext {
    std::string gameState{FashionShowState::WAITING_FOR_MORE_USERS};
    /// Counted by the client: every new round adds one, and so do the final models.
    int round = 0;
    bool finalRound = false;
    bool isHost = false;
    std::shared_ptr<FashionShowParty> party;
    int roomLevel = 1;
    /// -1 until the server has said it.
    int myLevel = -1;
    std::shared_ptr<Theme> themeSelected;
    std::set<std::string, std::less<>> eliminatedUsers;
    /// The player's own spot among the eliminated, kept while the inventory is open.
    std::optional<Point> eliminatedUserPosition;
    bool inventoryOpen = false;
    std::vector<std::shared_ptr<IRasterAvatar>> modelList;
    bool shutDown = false;
    /// The first show record has been handled.
    bool partySetUp = false;
    std::string currentSoundLoopName;

    std::shared_ptr<FashionShowClient> client;
    std::shared_ptr<SoundManager> sounds;

    std::shared_ptr<UserStatusScreen> statusScreen;
    std::shared_ptr<ThemeSelectionPanel> themePanel;
    std::shared_ptr<TimerNotification> timerNotification;
    std::shared_ptr<UserScoreBoard> scoreBoard;
    std::shared_ptr<UserThemeScorePanel> ownScorePanel;
    std::shared_ptr<StageTV> stageTV;
    std::shared_ptr<FinalThemePanel> finalThemePanel;
    std::shared_ptr<LoadedSprite> finalHintBoard;
    std::shared_ptr<FinalResultPanel> finalResultPanel;
    std::shared_ptr<ExitConfirmPanel> exitConfirm;

    bool isEliminated(std::string_view user) const { return eliminatedUsers.contains(user); }
    /// Neither the host nor out of the show.
    bool plays(std::string_view ownUser) const { return !isHost && !isEliminated(ownUser); }
};

} // namespace vesko
