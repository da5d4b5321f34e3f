#pragma once

#include <memory>
#include <optional>
#include <string>

// What the events of EventType.h carry. Each record is named after its event.

namespace vesko {

struct LoadingShowData {
    bool withBg = false;
};

struct ChatEnabledData {
    bool flag = false;
};

struct FileLoadProgressData {
    std::string message;
};

struct LoginSuccessData {
    bool autoLogin = false;
};

struct ThemeSelectedData {
    /// The theme's name as it is shown.
    std::string themeSelected;
    std::string selectedThemeId;
};

struct UserScoreDisplayedData {
    /// The index of the rating that is shown.
    int userScore = 0;
};

/// A game fills in both fields, its play screen only the score, and its results panel neither.
struct GameResultData {
    int score = 0;
    double conversionRate = 0;
};

struct WordTapData {
    /// The letters that are still to be tapped.
    std::string remain;
    std::string letter;
    /// Present, and false, when an item took the letter rather than a tap.
    std::optional<bool> skipItem;
};

struct ActivateItemData {
    std::string itemType;
};

} // namespace vesko
