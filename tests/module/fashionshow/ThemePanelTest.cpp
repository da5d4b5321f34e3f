#include "ShowWidgetTest.h"
#include "common/EventType.h"
#include "module/fashionshow/ui/ThemeSelectionPanel.h"

#include <gmock/gmock.h>

namespace vesko {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct ThemePanel : ShowWidgetTest {
    std::shared_ptr<ThemeSelectionPanel> open() {
        auto panel = built<ThemeSelectionPanel>();
        panel->addEventListener(EventType::THEME_SELECTED, &owner, [this](Event& event) {
            const auto* data = event.data<ThemeSelectedData>();
            chosen.push_back(data->themeSelected + " #" + data->selectedThemeId);
        });
        return panel;
    }

    static std::vector<std::shared_ptr<Theme>> themes(int count) {
        std::vector<std::shared_ptr<Theme>> list;
        for (int index = 0; index < count; ++index)
            list.push_back(theme(100 + index, "theme " + std::to_string(index)));
        return list;
    }

    /// The visible buttons that answer touches, by name.
    static std::vector<std::string> wired(const ThemeSelectionPanel& panel) {
        std::vector<std::string> names;
        for (const auto& child : panel.children()) {
            const auto button = std::dynamic_pointer_cast<Sprite>(child);
            if (button && button->visible() && button->touchable() && button->hasEventListener(DisplayEvent::TOUCH))
                names.push_back(button->name());
        }
        return names;
    }

    std::vector<std::string> chosen;
};

TEST_F(ThemePanel, OffersTheFirstTenThemesByTheirIds) {
    const auto panel = open();
    panel->setThemeList(themes(12));
    EXPECT_THAT(wired(*panel), ElementsAre("100", "101", "102", "103", "104", "105", "106", "107", "108", "109"));
    EXPECT_EQ(panel->childByName("title0")->alpha(), 1);
    EXPECT_EQ(panel->childByName("title1")->alpha(), 0);

    touchDown(*panel->childByName("107"));
    EXPECT_THAT(chosen, ElementsAre("Theme 7 #107"));
    EXPECT_EQ(panel->selectedTheme(), "Theme 7");

    touchDown(*panel->childByName("103"));
    EXPECT_THAT(chosen, ElementsAre("Theme 7 #107"));
}

TEST_F(ThemePanel, AShorterListLeavesTheLastButtonsDead) {
    const auto panel = open();
    panel->setThemeList(themes(10));
    panel->setThemeList(themes(8));
    EXPECT_EQ(wired(*panel).size(), 8u);
    EXPECT_EQ(textIn(*panel, "109/themeName"), "Theme 9");
    touchDown(*panel->childByName("109"));
    EXPECT_THAT(chosen, IsEmpty());
}

TEST_F(ThemePanel, ReportsTwoThemesWithOrButOnlyForTheFirstSlash) {
    const auto panel = open();
    panel->setThemeList({theme(5, "red carpet/glitter"), theme(6, "  a/b/c")});
    EXPECT_EQ(textIn(*panel, "5/themeName"), "Red carpet/glitter");
    touchDown(*panel->childByName("5"));
    panel->setThemeList({theme(5, "red carpet/glitter"), theme(6, "  a/b/c")});
    touchDown(*panel->childByName("6"));
    EXPECT_THAT(chosen, ElementsAre("Red carpet or glitter #5", "A or b/c #6"));
}

TEST_F(ThemePanel, TheRoundOfTwoThemesOffersOnlyNamesThatHoldTwo) {
    const auto panel = open();
    panel->setMultiThemeList({theme(1, "sporty/chic"), theme(2, "beach party"), theme(3, "gothic & glam")});
    EXPECT_EQ(panel->childByName("title1")->alpha(), 1);
    auto offered = wired(*panel);
    std::ranges::sort(offered);
    EXPECT_THAT(offered, ElementsAre("1", "3"));
    for (const auto& child : panel->children()) {
        if (child->name().starts_with("btn")) {
            EXPECT_FALSE(child->visible());
        }
    }
    touchDown(*panel->childByName("3"));
    EXPECT_THAT(chosen, ElementsAre("Gothic & glam #3"));
}

TEST(ThemeDifficulty, ColoursTheExactNamesAndRedForAnyOther) {
    EXPECT_EQ(ThemeSelectionPanel::getDifficultyColor("Very Easy"), 0x999999u);
    EXPECT_EQ(ThemeSelectionPanel::getDifficultyColor("Medium"), 12208641u);
    EXPECT_EQ(ThemeSelectionPanel::getDifficultyColor("medium"), 16711680u);
    EXPECT_EQ(ThemeSelectionPanel::getDifficultyColor(""), 16711680u);
}

} // namespace
} // namespace vesko
