#pragma once

#include "platform/gpu/Sprite.h"

#include <array>
#include <cstdint>
#include <optional>

namespace vesko {

class LoadedSprite;
class TextField;
struct Theme;

/// The host's choice of a round's theme: ten buttons in a normal round, five wide ones in the round of two themes.
/// A choice is told with `THEME_SELECTED`; the panel is a dialog that its owner shows and hides.
///
/// The buttons are laid on 0.4 s (wide) and 0.6 s (normal) after the panel's `SPRITE_GENERATED`; a list must not be
/// given before then.
class ThemeSelectionPanel final : public Sprite {
public:
    static constexpr std::string_view VERY_EASY = "Very Easy";
    static constexpr std::string_view EASY = "Easy";
    static constexpr std::string_view MEDIUM = "Medium";
    static constexpr std::string_view HARD = "Hard";
    static constexpr std::string_view VERY_HARD = "Very Hard";
    static constexpr std::array DIFFICULTY_COLOR_TEXT_LIST{VERY_EASY, EASY, MEDIUM, HARD, VERY_HARD};
    static constexpr std::array<std::uint32_t, 5> DIFFICULTY_COLOR_LIST{0x999999, 0x009900, 0xBA4A01, 0xFF0000,
                                                                        0xFF0000};
    static constexpr int SMALL_BUTTONS = 10;
    static constexpr int BIG_BUTTONS = 5;

    ThemeSelectionPanel();

    /// Of the first name that matches exactly; the last colour for any other.
    static std::uint32_t getDifficultyColor(std::string_view difficulty);

    /// A normal round: the first ten themes.
    void setThemeList(const std::vector<std::shared_ptr<Theme>>& themes);
    /// The round of two themes: the list is shuffled, and of its first five, each name that holds two themes.
    void setMultiThemeList(std::vector<std::shared_ptr<Theme>> themes);
    /// The touch handler of the theme buttons.
    void onThemeClick(Event& event);

    /// The shown name of the last choice; empty after each new list.
    const std::optional<std::string>& selectedTheme() const { return _selectedTheme; }
    std::shared_ptr<TextField> timeLeft() const;

private:
    using Buttons = std::vector<std::shared_ptr<Sprite>>;

    void onPanelBuilt();
    void onBigButtonBuilt();
    void onSmallButtonBuilt();
    /// The first button is the built one, the others its copies.
    void layButtons(const std::shared_ptr<LoadedSprite>& first, std::string_view prefix, Buttons& buttons,
                    std::span<const Point> places);
    void showMode(bool multiTheme);
    void wire(Sprite& button, const Theme& theme);
    void unwireAll();

    Buttons _bigButtons;
    Buttons _smallButtons;
    std::shared_ptr<LoadedSprite> _bigButton;
    std::shared_ptr<LoadedSprite> _smallButton;
    std::optional<std::string> _selectedTheme;
};

} // namespace vesko
