#pragma once

#include "platform/gpu/Sprite.h"

namespace vesko {

class LoadedSprite;
class TextField;
struct FashionShowScore;

/// The round's scores on the stage screen: ten places in two columns, in the server's order, the player's own name
/// picked out. The places are laid on 0.2 s after the board's `SPRITE_GENERATED`.
class UserScoreBoard final : public Sprite {
public:
    static constexpr int MODE_THEME = 1;
    static constexpr int MODE_TOTAL = 2;
    static constexpr int MAX_SCORE_SIZE = 10;

    UserScoreBoard();

    void setUserScoreList(const std::vector<std::shared_ptr<FashionShowScore>>& scores);
    const std::string& currentUser() const { return _currentUser; }
    void setCurrentUser(std::string user) { _currentUser = std::move(user); }
    /// Kept for the board's owner; neither changes what is shown.
    int mode() const { return _mode; }
    void setMode(int mode) { _mode = mode; }
    int currentMode() const { return _currentMode; }
    void setCurrentMode(int mode) { _currentMode = mode; }

    std::shared_ptr<TextField> timeLeft() const;
    std::shared_ptr<TextField> statusText() const;

private:
    void onBoardBuilt();
    void onSlotBuilt();
    /// Places count from 1.
    std::shared_ptr<Sprite> slot(int place) const;

    std::shared_ptr<LoadedSprite> _firstSlot;
    std::string _currentUser;
    int _mode = 0;
    int _currentMode = MODE_THEME;
};

} // namespace vesko
