/*
 * Checks how a fashion show rates poses by timing and distance, how theme names are tidied, and
 * which theme counts as chosen at the start. The rating rules are plain static calls tried at the
 * edges of their windows; the chosen theme is shared state and therefore runs on an app fixture.
 */
#include "module/fashionshow/FashionShowConfiguration.h"
#include "module/fashionshow/FashionShowThemeConstants.h"
#include "support/AppTest.h"

#include <gtest/gtest.h>

namespace vesko {
namespace {

using Config = FashionShowConfiguration;

TEST(PoseTiming, EarnsPointsStarsAndACommentByItsError) {
    // A negative delta is early. Each limit belongs to the better window: 100 still earns 40
    // points, 101 only 20. Stars stop at 1 even where the points reach 0.
    const struct {
        int delta;
        int points;
        int stars;
        const char* comment;
    } cases[] = {
        {0, 40, 5, "Perfect!"},        {80, 40, 5, "Perfect!"},     {-100, 40, 5, "Perfect!"},
        {-101, 20, 4, "Excellent!"},   {200, 20, 4, "Excellent!"},  {201, 15, 3, "Good!"},
        {-300, 15, 3, "Good!"},        {301, 10, 2, "Ok!"},         {-400, 10, 2, "Ok!"},
        {-450, 5, 1, "Little Early!"}, {500, 5, 1, "Little Late!"}, {501, 0, 1, "Too Late!"},
        {-1000, 0, 1, "Too Early!"},   {-5000, 0, 1, "Too Early!"}, {10000, 0, 1, "Too Late!"},
    };
    for (const auto& [delta, points, stars, comment] : cases) {
        // Points and stars take the size of the error, while the comment needs its sign to tell
        // early from late.
        EXPECT_EQ(Config::getTimingScore(std::abs(delta)), points) << delta;
        EXPECT_EQ(Config::getStarRating(std::abs(delta)), stars) << delta;
        EXPECT_EQ(Config::getTimeDeltaComment(delta), comment) << delta;
    }
}

TEST(PoseDistance, HasOneWindowOfFiftyPixels) {
    EXPECT_EQ(Config::getLocationScore(50), 5);
    EXPECT_EQ(Config::getLocationScore(50.5), 1);
    EXPECT_EQ(Config::getPoseText(0), "PERFECT!");
    EXPECT_EQ(Config::getPoseText(51), "[]");
    EXPECT_EQ(Config::getPoseValue(49), 2.5);
    EXPECT_EQ(Config::getPoseValue(51), 0);
}

TEST(ThemeNames, AreCapitalisedPartByPart) {
    // Spaces after a slash go and each part gets a capital first letter; the rest keeps its case.
    EXPECT_EQ(Config::getConvertedText("beach day/  winter fun"), "Beach day/Winter fun");
    EXPECT_EQ(Config::getConvertedText(" rock STAR/3 colours/ -odd", true), "Rock STAR/3 colours/-odd");
    EXPECT_EQ(Config::getConvertedText("/a/"), "/A/");
    EXPECT_EQ(Config::getConvertedText(""), "");
}

using StageTheme = AppTest;

TEST_F(StageTheme, IsUnchosenInEveryNewApp) {
    // The value -1000 means that nothing is chosen, because 0 is a valid theme.
    EXPECT_EQ(FashionShowThemeConstants::themeSelected(), -1000);
    FashionShowThemeConstants::setThemeSelected(0);
    EXPECT_EQ(FashionShowThemeConstants::themeSelected(), 0);
}

} // namespace
} // namespace vesko
