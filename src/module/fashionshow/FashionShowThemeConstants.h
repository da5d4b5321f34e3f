#pragma once

namespace vesko {

/// The stage theme of the show being joined, one number for the whole app. The lobby sets it when the player joins a
/// show, and the show reads it once, with its first record.
class FashionShowThemeConstants {
public:
    static constexpr int NO_THEME = -1000;

    static int themeSelected();
    static void setThemeSelected(int theme);

private:
    int _themeSelected = NO_THEME;
};

} // namespace vesko
