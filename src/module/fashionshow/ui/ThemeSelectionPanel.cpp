#include "module/fashionshow/ui/ThemeSelectionPanel.h"

#include "client/party/Theme.h"
#include "common/EventType.h"
#include "common/util/Util.h"
#include "display/DisplayConverter.h"
#include "display/LoadedSprite.h"
#include "display/UtilM.h"
#include "platform/core/Geometry.h"
#include "platform/core/Text.h"
#include "platform/gpu/DisplayEvent.h"
#include "platform/gpu/TextField.h"
#include "shell/BuildPanel.h"
#include "shell/sound/VcSound.h"

#include <ranges>

namespace vesko {

namespace {

constexpr std::array<Point, ThemeSelectionPanel::BIG_BUTTONS> BIG_PLACES{
    {{167, 121}, {167, 171}, {167, 224}, {167, 277}, {167, 331}}};
constexpr std::array<Point, ThemeSelectionPanel::SMALL_BUTTONS> SMALL_PLACES{{{95, 121},
                                                                              {95, 171},
                                                                              {95, 224},
                                                                              {95, 277},
                                                                              {95, 331},
                                                                              {240, 121},
                                                                              {240, 171},
                                                                              {240, 224},
                                                                              {240, 277},
                                                                              {240, 331}}};

/// Two themes share a name, parted by the first of these that parts it.
constexpr std::array THEME_SEPARATORS{"/", "&", ","};

bool holdsTwoThemes(std::string_view name) {
    return std::ranges::any_of(THEME_SEPARATORS,
                               [name](const char* separator) { return split(name, separator).size() >= 2; });
}

/// Leading blanks go and the first letter is made a capital; the rest stays as it is.
std::string shownName(std::string_view name) {
    const auto first = name.find_first_not_of(" \t");
    return capitalize(first == name.npos ? "" : name.substr(first));
}

std::shared_ptr<TextField> themeNameOf(const Sprite& button) {
    return button.childAs<TextField>("themeName");
}

} // namespace

ThemeSelectionPanel::ThemeSelectionPanel() {
    addEventListener(EventType::SPRITE_GENERATED, this, &ThemeSelectionPanel::onPanelBuilt);
    buildPanel("ThemeSelectionPanelMC", *this);
}

std::uint32_t ThemeSelectionPanel::getDifficultyColor(std::string_view difficulty) {
    const auto found = std::ranges::find(DIFFICULTY_COLOR_TEXT_LIST, difficulty);
    if (found == DIFFICULTY_COLOR_TEXT_LIST.end())
        return DIFFICULTY_COLOR_LIST.back();
    return DIFFICULTY_COLOR_LIST[found - DIFFICULTY_COLOR_TEXT_LIST.begin()];
}

std::shared_ptr<TextField> ThemeSelectionPanel::timeLeft() const {
    return childAs<TextField>("timeLeft");
}

void ThemeSelectionPanel::onPanelBuilt() {
    removeEventListener(EventType::SPRITE_GENERATED, this, &ThemeSelectionPanel::onPanelBuilt);
    _bigButton = DisplayConverter::reCreateSprite("ThemeSelectionPanelBigBtn");
    if (_bigButton)
        _bigButton->addEventListener(EventType::SPRITE_GENERATED, this, &ThemeSelectionPanel::onBigButtonBuilt);
}

void ThemeSelectionPanel::onBigButtonBuilt() {
    layButtons(_bigButton, "bigbtn", _bigButtons, BIG_PLACES);
    _smallButton = DisplayConverter::reCreateSprite("ThemeSelectionPanelMCBtn");
    if (_smallButton)
        _smallButton->addEventListener(EventType::SPRITE_GENERATED, this, &ThemeSelectionPanel::onSmallButtonBuilt);
}

void ThemeSelectionPanel::onSmallButtonBuilt() {
    layButtons(_smallButton, "btn", _smallButtons, SMALL_PLACES);
}

void ThemeSelectionPanel::layButtons(const std::shared_ptr<LoadedSprite>& first, std::string_view prefix,
                                     Buttons& buttons, std::span<const Point> places) {
    for (std::size_t index = 0; index < places.size(); ++index) {
        const std::shared_ptr<Sprite> button = index == 0 ? first : first->copySprite();
        button->setName(std::string(prefix) + std::to_string(index));
        button->setPosition(places[index].x, places[index].y);
        if (const auto text = themeNameOf(*button))
            text->setShrinksToFit(true);
        addChild(button);
        buttons.push_back(button);
    }
}

void ThemeSelectionPanel::setThemeList(const std::vector<std::shared_ptr<Theme>>& themes) {
    showMode(false);
    const auto count = std::min(themes.size(), _smallButtons.size());
    for (std::size_t index = 0; index < count; ++index) {
        if (themes[index])
            wire(*_smallButtons[index], *themes[index]);
    }
    _selectedTheme.reset();
}

void ThemeSelectionPanel::setMultiThemeList(std::vector<std::shared_ptr<Theme>> themes) {
    Util::shuffle(themes);
    showMode(true);
    const auto count = std::min(themes.size(), _bigButtons.size());
    for (std::size_t index = 0; index < count; ++index) {
        if (themes[index] && holdsTwoThemes(themes[index]->name.value_or("")))
            wire(*_bigButtons[index], *themes[index]);
    }
    _selectedTheme.reset();
}

void ThemeSelectionPanel::showMode(bool multiTheme) {
    if (const auto title = childByName("title0"))
        title->setAlpha(multiTheme ? 0 : 1);
    if (const auto title = childByName("title1"))
        title->setAlpha(multiTheme ? 1 : 0);
    for (const auto& button : _smallButtons) {
        button->setVisible(!multiTheme);
        button->setTouchable(!multiTheme);
    }
    for (const auto& button : _bigButtons) {
        button->setVisible(multiTheme);
        button->setTouchable(multiTheme);
    }
    unwireAll();
    // A button that no theme of the list takes is greyed, so that nobody tries it.
    for (const auto& button : multiTheme ? _bigButtons : _smallButtons)
        UtilM::disableButton(button);
}

void ThemeSelectionPanel::wire(Sprite& button, const Theme& theme) {
    if (const auto text = themeNameOf(button))
        text->setText(shownName(theme.name.value_or("")));
    button.addEventListener(DisplayEvent::TOUCH, this, &ThemeSelectionPanel::onThemeClick);
    // The face is what a finger meets.
    for (const auto& part : button.children()) {
        if (!std::dynamic_pointer_cast<TextField>(part))
            part->setTouchable(true);
    }
    UtilM::enableButton(shared(&button));
    button.setName(std::to_string(theme.id));
}

void ThemeSelectionPanel::unwireAll() {
    for (const auto* buttons : {&_smallButtons, &_bigButtons}) {
        for (const auto& button : *buttons)
            button->removeEventListener(DisplayEvent::TOUCH, this, &ThemeSelectionPanel::onThemeClick);
    }
}

void ThemeSelectionPanel::onThemeClick(Event& event) {
    const auto* touch = event.data<Touch>();
    const auto* button = event.currentTargetAs<Sprite>();
    if (!touch || !touch->began() || !button)
        return;
    const auto text = themeNameOf(*button);
    _selectedTheme = replaceFirst(text ? text->text() : "", "/", " or ");
    VcSound::i().playEffect(VcSound::SfxClick);
    unwireAll();
    dispatchEvent(EventType::THEME_SELECTED, {*_selectedTheme, button->name()});
}

} // namespace vesko
