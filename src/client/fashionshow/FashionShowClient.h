#pragma once

#include "client/fashionshow/FashionShowServerEvent.h"
#include "client/net/FeatureClient.h"

namespace vesko {

/// The messages of a running show: its record, its states and timers, themes, poses and scores. The lobby makes one
/// only to learn the player's show level.
class FashionShowClient final : public FeatureClient {
public:
    explicit FashionShowClient(std::shared_ptr<LorvaneClient> connection, const EntityFactory* converter = nullptr);

    /// The timing points of a pose, or 0 for one not made in time.
    void requestFashionShowPoseMade(int points);
    void requestFashionShowGiveStylePoint(std::string_view userName);
    void requestFashionShowEvent();
    void requestFashionShowGetWinnerCandidateList();
    void requestFashionShowSelectWinnerCandidate(std::string_view userName);
    void requestGetCurrentFashionShowParty(std::string_view roomName);
    void requestThemeSelection(std::string_view themeName);
    /// Every player hears the choice as "fs.thm.sl.ok".
    void requestThemeSelectionById(int themeId);
    void requestStartFashionShow();
    void requestFashionShowCheckMyLevel();
    /// The app always says "JOIN".
    void requestFashionShowUpdateMyLevel(std::string_view action);
};

} // namespace vesko
