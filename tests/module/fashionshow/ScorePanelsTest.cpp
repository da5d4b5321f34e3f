/*
 * Feeds score records to the panels of the fashion show and reads back what they display,
 * addressing a text by its path of child names, such as "slot2/username". The score board and the
 * final results are checked straight after their list is set, while the round's score panel is
 * animated and needs runFor before its texts and stars are final. The last tests cover the two
 * screens that host other content, StageTV and FlatPanelDisplay, and what becomes of that content
 * when it is replaced or its host goes.
 */
#include "ShowWidgetTest.h"
#include "common/EventType.h"
#include "module/fashionshow/ui/FinalResultPanel.h"
#include "module/fashionshow/ui/FlatPanelDisplay.h"
#include "module/fashionshow/ui/StageTV.h"
#include "module/fashionshow/ui/UserScoreBoard.h"
#include "module/fashionshow/ui/UserStatusScreen.h"
#include "module/fashionshow/ui/UserThemeScorePanel.h"
#include "platform/vg/Drawing.h"

#include <gmock/gmock.h>

namespace vesko {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Sets just the name and the total; a test that needs the parts of the score fills them in
// afterwards.
std::shared_ptr<FashionShowScore> roundScore(std::string user, int total) {
    auto score = std::make_shared<FashionShowScore>();
    score->username = std::move(user);
    score->totalScore = total;
    return score;
}

// The position counts from 0, so position 0 is shown as ranking 1.
std::shared_ptr<FashionShowTotalScore> finalScore(std::string user, int position) {
    auto score = std::make_shared<FashionShowTotalScore>();
    score->username = std::move(user);
    score->position = position;
    return score;
}

using ScoreBoard = ShowWidgetTest;

TEST_F(ScoreBoard, FillsThePlacesInTheServersOrderAndPicksOutThePlayer) {
    const auto board = built<UserScoreBoard>();
    board->setCurrentUser("mia");
    // Leo and mia have equal totals but take places 1 and 2 as listed: the board neither sorts nor
    // shares a place.
    board->setUserScoreList({roundScore("leo", 90), roundScore("mia", 90), roundScore("pip", 12)});

    const auto line = [&](int place) {
        const std::string slot = "slot" + std::to_string(place);
        // The ranking text brings its own dot, so the first line reads "1.leo 90". An empty slot
        // leaves just the space added here, which is why the checks for one compare with " ".
        return textIn(*board, slot + "/ranking") + textIn(*board, slot + "/username") + " " +
               textIn(*board, slot + "/totalScore");
    };
    EXPECT_EQ(line(1), "1.leo 90");
    EXPECT_EQ(line(2), "2.mia 90");
    EXPECT_EQ(line(3), "3.pip 12");
    EXPECT_EQ(line(4), " ");
    EXPECT_EQ(board->childByName("slot10")->position(), (Point{201, 150}));
    const auto colour = [&](int place) {
        return board->childAs<Sprite>("slot" + std::to_string(place))->childAs<TextField>("username")->color();
    };
    EXPECT_EQ(colour(1), 0xFFFFFFu);
    EXPECT_EQ(colour(2), 0xFFFF00u);

    // An empty list must clear the texts and also take the highlight off the slot that mia held.
    board->setUserScoreList({});
    EXPECT_EQ(line(1), " ");
    EXPECT_EQ(colour(2), 0xFFFFFFu);
}

struct FinalResults : ShowWidgetTest {
    std::vector<std::string> results(const FinalResultPanel& panel, int rows) {
        std::vector<std::string> lines;
        for (int row = 0; row < rows; ++row) {
            const std::string entry = "entry" + std::to_string(row);
            lines.push_back(textIn(panel, entry + "/ranking") + " " + textIn(panel, entry + "/result"));
        }
        return lines;
    }
};

TEST_F(FinalResults, WinnersAreTheFirstRunOfEqualPositionsAndRunnersUpTheSecond) {
    struct Case {
        std::vector<int> positions;
        std::vector<std::string> shown;
    };
    // The result depends on runs of neighbours, not on the position's value. In {0, 1, 0} the last
    // entry ranks 1 but belongs to a third run, so it gets "--"; in {3} the lone entry ranks 4 and
    // still wins. Rows without an entry show their own row number, as with "5 --" and "6 --" in
    // the first case.
    const std::vector<Case> cases{
        {{0, 0, 1, 2}, {"1 Winner", "1 Winner", "2 Runner Up", "3 --", "5 --", "6 --"}},
        {{0, 1, 0}, {"1 Winner", "2 Runner Up", "1 --", "4 --", "5 --", "6 --"}},
        {{3}, {"4 Winner", "2 --", "3 --", "4 --", "5 --", "6 --"}},
    };
    const auto panel = built<FinalResultPanel>();
    // One panel serves the cases in turn, and the lists shrink from four entries to three to one,
    // so rows left over from the longer list must fall back to their empty form.
    for (const auto& [positions, shown] : cases) {
        std::vector<std::shared_ptr<FashionShowTotalScore>> list;
        for (const int position : positions)
            list.push_back(finalScore("p" + std::to_string(list.size()), position));
        panel->setScoreList(list);
        EXPECT_THAT(results(*panel, 6), ElementsAreArray(shown));
    }
    EXPECT_EQ(textIn(*panel, "entry9/ranking"), "10");
    EXPECT_EQ(textIn(*panel, "entry9/playerName"), "--");
}

TEST_F(FinalResults, WritesEachColumnWithItsSign) {
    const auto panel = built<FinalResultPanel>();
    auto score = finalScore("mia", 0);
    score->baseScore = 120;
    score->rarityBonus = 7;
    score->bonusScore = 0;
    score->totalScore = 127;
    score->starsEarned = 40;
    score->modelPointsEarned = 3;
    // The record is shared by eleven entries, one more than the row entry9 read below. With equal
    // positions they form a single run, so the tenth row is a winner too, and the eleventh must
    // still be kept in scoreList.
    std::vector<std::shared_ptr<FashionShowTotalScore>> eleven(11, score);
    panel->setScoreList(eleven);

    std::vector<std::string> row;
    for (const auto* column : {"ranking", "playerName", "score", "rareBonus", "bonus", "totalOverallScore",
                               "totalStarsEarned", "topModelPointsEarned", "result"})
        row.push_back(textIn(*panel, std::string("entry9/") + column));
    // The rare bonus, the bonus and the model points carry a plus, even at zero ("+0"); the other
    // numbers stand bare.
    EXPECT_THAT(row, ElementsAre("1", "mia", "120", "+7", "+0", "127", "40", "+3", "Winner"));
    EXPECT_EQ(panel->scoreList().size(), 11u);
}

struct RoundScore : ShowWidgetTest {
    std::shared_ptr<UserThemeScorePanel> show(int rarity, int multiTheme, int stars) {
        auto panel = built<UserThemeScorePanel>();
        // The listener is in place before the score is set, so the rating is caught whenever the
        // panel announces it.
        panel->addEventListener(EventType::USER_SCORE_DISPLAYED, &owner, [this](Event& event) {
            ratings.push_back(event.data<UserScoreDisplayedData>()->userScore);
        });
        // The total of 99 is deliberately not the sum of the parts (40 + 30 + 12 = 82 in the first
        // test), which shows that the panel prints the record's total and does not add up.
        auto score = roundScore("mia", 99);
        score->themeScore = 40;
        score->originalityScore = 30;
        score->rarityScore = rarity;
        score->multiThemeBonus = multiTheme;
        score->starRating = stars;
        panel->setFashionShowScore(score);
        return panel;
    }

    static std::vector<double> starsX(const UserThemeScorePanel& panel) {
        std::vector<double> places;
        for (int star = 1; star <= 6; ++star) {
            const auto shown = panel.childByName("s" + std::to_string(star));
            // A star still fading in does not count as lit.
            if (shown->alpha() > 0.99)
                places.push_back(shown->x());
        }
        return places;
    }

    std::vector<int> ratings;
};

TEST_F(RoundScore, CountsUpThePartsAndShowsTheRareBonusBehindAPlusUnlessTwoThemesCount) {
    // Without a second theme the rare bonus reads "+12" and the multi-theme box stays hidden. With
    // a multi-theme bonus of 5, below, the plus goes and the box appears. The 3.5 s let the
    // counting reach its end.
    const auto single = show(12, 0, 1);
    runFor(3.5);
    EXPECT_EQ(textIn(*single, "themeScore"), "40");
    EXPECT_EQ(textIn(*single, "originalityScore"), "30");
    EXPECT_EQ(textIn(*single, "rareBonusScore"), "+12");
    EXPECT_EQ(textIn(*single, "totalScore"), "99");
    EXPECT_EQ(single->childByName("multiThemeScoreBox")->alpha(), 0);

    const auto multi = show(12, 5, 1);
    runFor(3.5);
    EXPECT_EQ(textIn(*multi, "rareBonusScore"), "12");
    EXPECT_EQ(textIn(*multi, "multiThemeScoreBox/multiThemeScore"), "5");
    EXPECT_EQ(multi->childByName("multiThemeScoreBox")->alpha(), 1);
    EXPECT_EQ(textIn(*multi, "totalScore"), "99");
}

TEST_F(RoundScore, LightsTheStarsOneByOneInTheMiddleOfTheRowAndThenNamesTheRating) {
    const auto panel = show(0, 0, 3);
    runFor(1.5);
    // No star is lit at 1.5 s, the three are lit by 2.15 s while the rating's word is still
    // missing, and the word is there by 3.15 s.
    EXPECT_TRUE(starsX(*panel).empty());
    runFor(0.05);
    runFor(0.6);
    const auto lit = starsX(*panel);
    ASSERT_EQ(lit.size(), 3u);
    EXPECT_EQ(textIn(*panel, "themeScoreText"), "");

    const double first = panel->childByName("s1")->x();
    const double spacing = lit[1] - lit[0];
    EXPECT_EQ(lit[2] - lit[1], spacing);
    EXPECT_GT(first, 222);
    runFor(1);
    EXPECT_EQ(textIn(*panel, "themeScoreText"), "GOOD");
    // The event carries the rating and has come exactly once.
    EXPECT_THAT(ratings, ElementsAre(3));
}

TEST_F(RoundScore, ARatingAboveSixLightsSixStars) {
    const auto panel = show(0, 0, 9);
    runFor(4);
    EXPECT_EQ(starsX(*panel).size(), 6u);
    EXPECT_EQ(textIn(*panel, "themeScoreText"), "SUPER PERFECT!");
    // The limit applies to the announced rating as well: 9 is reported as 6.
    EXPECT_THAT(ratings, ElementsAre(6));
}

using StageScreen = ShowWidgetTest;

TEST_F(StageScreen, ShowsOnePanelAtATimeAndTakesItDownWithItself) {
    const auto screen = built<StageTV>();
    const auto status = built<UserStatusScreen>();
    const auto board = built<UserScoreBoard>();
    screen->setDisplay(status);
    // The panel is moved away first, so that the check below proves that showing it again, though
    // it is already up, puts it back at the origin.
    status->setPosition(5, 5);
    screen->setDisplay(status);
    EXPECT_EQ(status->position(), (Point{0, 0}));
    screen->setDisplay(board);
    EXPECT_FALSE(status->parent());
    EXPECT_EQ(screen->numChildren(), 1);

    screen->setDisplay(status);
    // The listeners serve as a trace of disposal. The status panel, on show when the screen is
    // disposed of, loses its listener; the board, taken down before, keeps its own and can be used
    // again.
    status->addEventListener(EventType::SPRITE_GENERATED, &owner, [] {});
    board->addEventListener(EventType::SPRITE_GENERATED, &owner, [] {});
    screen->dispose();
    EXPECT_FALSE(status->hasEventListener(EventType::SPRITE_GENERATED));
    EXPECT_TRUE(board->hasEventListener(EventType::SPRITE_GENERATED));
}

using FlatPanel = ShowWidgetTest;

/// A square of `side` pixels whose bottom middle is the object's origin.
std::shared_ptr<vg::Drawing> square(std::string_view name, double side, double dx = 0) {
    auto drawing = std::make_shared<vg::Drawing>();
    drawing->setName(name);
    // The square rises from y = 0. With side 20 and dx 40 it covers x from 30 to 50 and y from -20
    // to 0.
    drawing->fillRect({dx - side / 2, -side, side, side}, 0x3366CC, 1);
    return drawing;
}

TEST_F(FlatPanel, ShowsOneObjectWithAnotherBesideItAndASnapshotOfAnAvatar) {
    FlatPanelDisplay panel;
    const auto content = panel.childByName<vg::Clip>("content");
    ASSERT_TRUE(content);
    EXPECT_GT(panel.numChildren(), 1) << "the screen's frame comes with it";

    const auto beside = square("beside", 4);
    panel.setSubDisplay(beside);
    EXPECT_FALSE(beside->parent()) << "nothing is shown yet to stand beside";

    const auto first = std::make_shared<vg::Sprite>();
    first->addChild(square("own", 10));
    // A position other than the origin makes the reset by setDisplay visible.
    first->setPosition(30, 40);
    panel.setDisplay(first);
    EXPECT_EQ(first->parent(), content.get());
    EXPECT_EQ(first->position(), (Point{0, 0}));

    panel.setSubDisplay(beside);
    EXPECT_EQ(first->childAt(0), beside) << "beneath everything of the shown object";
    EXPECT_EQ(beside->x(), 128);

    const auto second = std::make_shared<vg::Sprite>();
    // Replacing the shown object also detaches what stood beside it, and the panel forgets it.
    panel.setDisplay(second);
    EXPECT_FALSE(first->parent());
    EXPECT_FALSE(beside->parent());
    EXPECT_FALSE(panel.subDisplay());

    vg::Sprite avatar;
    avatar.addChild(square("body", 20));
    avatar.addChild(square("nameText", 20, 40));
    avatar.addChild(square("chatBubble", 20, -40));
    avatar.addChild(square("shadow", 6, 0));
    // The shadow then covers y from 6 to 12 below the feet, which is 171 to 177 in the snapshot.
    // That is inside its height of 178, so the empty pixel at (70, 174) means left out, not cut
    // off.
    avatar.childByName("shadow")->setY(12);
    panel.setAvatar(avatar);
    const Bitmap& snapshot = panel.snapshot();
    EXPECT_EQ(snapshot.width(), 144);
    EXPECT_EQ(snapshot.height(), 178);
    // With the feet at (70, 165), the body covers x from 60 to 80 and y from 145 to 165. The name
    // would cover x from 100 to 120 and the bubble 20 to 40, so the points at 110 and 30 lie in
    // their middles.
    EXPECT_EQ(snapshot.alphaAt(70, 155), 255) << "the feet stand at (70, 165)";
    EXPECT_EQ(snapshot.alphaAt(110, 155), 0) << "no name";
    EXPECT_EQ(snapshot.alphaAt(30, 155), 0) << "no chat bubble";
    EXPECT_EQ(snapshot.alphaAt(70, 174), 0) << "no shadow";
    ASSERT_TRUE(panel.subDisplay());
    // The snapshot takes the place beside the shown object, as its lowest child.
    EXPECT_EQ(second->childAt(0), panel.subDisplay());

    // The second object had no child of its own, so clearing the snapshot leaves it empty.
    panel.clearSubDisplay();
    EXPECT_EQ(second->numChildren(), 0);
}

} // namespace
} // namespace vesko
