/*
 * Drives the theme panel as a player would: gives it a list of themes, touches buttons by name,
 * and compares the choices it reports. Buttons are named after theme ids once a list is set, so
 * tests find them by id. The last panel test instead captures the screen with and without the
 * buttons, and uses the colour helpers to judge whether each name fits and can be read.
 */
#include "ShowWidgetTest.h"
#include "common/EventType.h"
#include "module/fashionshow/ui/ThemeSelectionPanel.h"
#include "platform/bitmap/Bitmap.h"
#include "platform/core/Number.h"
#include "platform/window/Runtime.h"
#include "support/StageTest.h"

#include <cmath>
#include <fmt/core.h>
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
            // Each report becomes one string such as "Theme 7 #107", so a test checks name, id,
            // order and number of reports in one comparison.
            chosen.push_back(data->themeSelected + " #" + data->selectedThemeId);
        });
        return panel;
    }

    // The names start in lower case on purpose: "Theme 7" in a result shows that the panel raised
    // the first letter.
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
            // Being visible is not enough, since a button left over from a longer list keeps its
            // name and text but no longer answers.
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

    // One list allows one choice, so the second touch adds no report.
    touchDown(*panel->childByName("103"));
    EXPECT_THAT(chosen, ElementsAre("Theme 7 #107"));
}

TEST_F(ThemePanel, AShorterListLeavesTheLastButtonsDead) {
    const auto panel = open();
    panel->setThemeList(themes(10));
    // Ids 100 to 107 are set again, while the last two buttons keep what the first list gave them.
    // That is why "109" can still be found and still reads "Theme 9".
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
    // The first touch used up the choice; setting the list again makes the buttons answer once
    // more.
    panel->setThemeList({theme(5, "red carpet/glitter"), theme(6, "  a/b/c")});
    touchDown(*panel->childByName("6"));
    // The button shows the slash, and only the report turns it into "or". "  a/b/c" loses its
    // leading blanks, gets a capital and has its first slash replaced, which gives "A or b/c".
    EXPECT_THAT(chosen, ElementsAre("Red carpet or glitter #5", "A or b/c #6"));
}

TEST_F(ThemePanel, TheRoundOfTwoThemesOffersOnlyNamesThatHoldTwo) {
    const auto panel = open();
    panel->setMultiThemeList({theme(1, "sporty/chic"), theme(2, "beach party"), theme(3, "gothic & glam")});
    EXPECT_EQ(panel->childByName("title1")->alpha(), 1);
    auto offered = wired(*panel);
    // The order of the children need not be that of the themes, so only the set of names is
    // compared.
    std::ranges::sort(offered);
    EXPECT_THAT(offered, ElementsAre("1", "3"));
    for (const auto& child : panel->children()) {
        // A button that was given no theme still has its layout name, which starts with "btn", and
        // has to be hidden.
        if (child->name().starts_with("btn")) {
            EXPECT_FALSE(child->visible());
        }
    }
    touchDown(*panel->childByName("3"));
    // An ampersand also marks a name as holding two themes, but unlike the slash it is reported
    // unchanged.
    EXPECT_THAT(chosen, ElementsAre("Gothic & glam #3"));
}

/// How much lighter the lighter colour is, from 1 (the same) to 21 (black on white).
double contrast(std::uint32_t one, std::uint32_t other) {
    const auto luminance = [](std::uint32_t rgb) {
        // Shifts of 16, 8 and 0 pick red, green and blue. Each is brought to 0 to 1 and then made
        // linear, with a straight line for the darkest values and a power curve above them.
        const auto channel = [rgb](int shift) {
            const double value = static_cast<double>(rgb >> shift & 0xFF) / 255;
            return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        };
        // The weights add up to 1, so white has luminance 1 and black 0.
        return 0.2126 * channel(16) + 0.7152 * channel(8) + 0.0722 * channel(0);
    };
    const double first = luminance(one);
    const double second = luminance(other);
    // The larger value goes on top, so the order of the arguments does not matter. The 0.05 keeps
    // black from dividing by zero: white on black is 1.05 / 0.05 = 21.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

/// The mean colour of the pixels in `area`.
std::uint32_t meanColor(const Bitmap& picture, const IntRect& area) {
    std::array<double, 3> sums{};
    for (int y = area.y; y < area.bottom(); ++y) {
        for (int x = area.x; x < area.right(); ++x) {
            for (int channel = 0; channel < 3; ++channel)
                sums[channel] += picture.pixel(x, y) >> (16 - 8 * channel) & 0xFF;
        }
    }
    std::uint32_t mean = 0;
    // Red is folded in first and ends in the top byte: means of 255, 128 and 0 give 0xFF8000. An
    // area without pixels divides by 1 and gives black.
    for (const double sum : sums)
        mean = mean << 8 | static_cast<std::uint32_t>(toInt(sum / std::max(area.width * area.height, 1)));
    return mean;
}

TEST_F(ThemePanel, EveryNameIsReadableAndInsideItsButton) {
    // A layout's text is set in 16 when it says no other size; less is too small for a child to read.
    constexpr double READABLE = 16;
    // Clear of the outline and of the round ends.
    constexpr int SIDE_MARGIN = 10;
    constexpr int MARGIN = 3;
    // What the pill draws below its face: the lip and the shadow.
    constexpr int LIP = 8;
    // Enough for small letters to be read with ease.
    constexpr double CONTRAST = 4.5;
    const auto panel = open();
    // The names that the stand-in's show offers, the longest among them.
    const std::vector<std::vector<std::string>> rounds{
        {"beach day", "winter wonderland", "rock star", "garden party", "space explorer", "sports day", "fairy tale",
         "rainy day", "safari", "under the sea"},
        {"pirates/princesses", "sunny/snowy", "robots/dinosaurs", "school/holiday", "day/night"}};
    // The first round fills the panel with single themes, the second with names that hold two,
    // since the two calls offer different buttons.
    for (std::size_t round = 0; round < rounds.size(); ++round) {
        std::vector<std::shared_ptr<Theme>> list;
        for (const std::string& name : rounds[round])
            list.push_back(theme(static_cast<int>(list.size()) + 1, name));
        if (round == 0)
            panel->setThemeList(list);
        else
            panel->setMultiThemeList(list);
        std::vector<std::pair<std::shared_ptr<Sprite>, std::shared_ptr<TextField>>> buttons;
        for (const auto& child : panel->children()) {
            const auto button = std::dynamic_pointer_cast<Sprite>(child);
            const auto label = button && button->visible() ? button->childAs<TextField>("themeName") : nullptr;
            if (label)
                buttons.emplace_back(button, label);
        }
        // Stops the test if a button is missing; the checks below would otherwise pass over its
        // name in silence.
        ASSERT_EQ(buttons.size(), rounds[round].size());

        // Labels are hidden in both pictures, so the pictures differ only by the button faces, and
        // the colour measured later is not mixed with that of the letters. A failed capture is
        // recorded and yields an empty picture.
        const auto capture = [](bool buttonsShown, const auto& all) {
            for (const auto& [button, label] : all) {
                button->setVisible(buttonsShown);
                label->setVisible(false);
            }
            auto frame = runtime().capture();
            EXPECT_TRUE(frame) << frame.error();
            return frame ? std::move(*frame) : Bitmap();
        };
        const Bitmap withFaces = capture(true, buttons);
        const Bitmap without = capture(false, buttons);
        for (const auto& [button, label] : buttons) {
            // The second capture left everything hidden. Both parts are shown again before they
            // are measured, and so that the next round does not start with hidden buttons.
            button->setVisible(true);
            label->setVisible(true);
            const std::string name = label->text();
            // The face is measured by the pixels that vanish with the buttons, because a sprite's
            // bounds may be larger than what is seen.
            const IntRect drawn = changedArea(withFaces, without, enclosingPixels(button->stageBounds()));
            // A face drawn at 100, 200 with a size of 200x60 leaves 110 to 290 across and 203 to
            // 249 down for the text.
            const IntRect inside = IntRect::fromEdges(drawn.x + SIDE_MARGIN, drawn.y + MARGIN,
                                                      drawn.right() - SIDE_MARGIN, drawn.bottom() - LIP - MARGIN);
            // The text's bounds are local to the label; they are moved to stage coordinates and
            // widened to whole pixels to match the capture.
            const IntRect text = enclosingPixels(label->transformTo(nullptr).bounds(label->textBounds()));
            EXPECT_GE(label->shownFontSize(), READABLE) << name;
            // Uniting with a rectangle that lies wholly inside changes nothing, so equality means
            // that the text does not stick out on any side.
            EXPECT_TRUE(inside.united(text) == inside)
                << name
                << fmt::format(" reaches out of its button: {} {} {}x{} in {} {} {}x{}", text.x, text.y, text.width,
                               text.height, inside.x, inside.y, inside.width, inside.height);
            // Averages just the part of the face behind the text, so a face with a gradient is
            // judged where the letters stand.
            const std::uint32_t under = meanColor(withFaces, text);
            EXPECT_GE(contrast(label->color(), under), CONTRAST)
                << name << fmt::format(": {:06X} on {:06X}", label->color(), under);
        }
    }
}

// The match is exact, including case: "Medium" has its own colour, 0xBA4A01, while "medium" falls
// through to red, 0xFF0000. The function is static, so no stage is needed.
TEST(ThemeDifficulty, ColoursTheExactNamesAndRedForAnyOther) {
    EXPECT_EQ(ThemeSelectionPanel::getDifficultyColor("Very Easy"), 0x999999u);
    EXPECT_EQ(ThemeSelectionPanel::getDifficultyColor("Medium"), 12208641u);
    EXPECT_EQ(ThemeSelectionPanel::getDifficultyColor("medium"), 16711680u);
    EXPECT_EQ(ThemeSelectionPanel::getDifficultyColor(""), 16711680u);
}

} // namespace
} // namespace vesko
