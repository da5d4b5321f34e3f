/*
 * Checks the news frame of the landing page with item lists that the tests serve or withhold. The
 * list must be in place before openLandingPage, since the page loads it while it is built. slide
 * and litDots look at a fresh scene on every call, so they tell what is on the screen at that
 * moment.
 */
#include "support/journey/WorldJourney.h"

#include <gmock/gmock.h>

namespace vesko {
namespace {

class News : public WorldJourney {
protected:
    void serveList(std::string list) {
        // The route holds its own copy of the list, because it is asked after this call has
        // returned.
        standIn.server().web().addRoute("/mobile/zuzezozerurer/list.xml",
                                        [list](const auto&) { return devserver::Page{list}; });
    }

    /// The number of the item that is shown; -1 for none.
    static int slide() {
        const drive::Scene scene;
        for (int index = 0; index < 5; ++index) {
            if (scene.find("slide" + std::to_string(index)))
                return index;
        }
        return -1;
    }

    static std::vector<double> litDots() {
        std::vector<double> places;
        for (const auto& dot : drive::Scene().findAll("currentDot")) {
            if (dot.inSight())
                places.push_back(dot.box.center().x);
        }
        return places;
    }
};

TEST_F(News, SlidesTurnByThemselvesAndByTheArrows) {
    // The other element is skipped and the spaces round a name are cut off, which leaves the
    // slides 0 to 2.
    serveList("<n duration='20'><item>welcome.png</item><other/><item> fashion-show.png </item>"
              "<item>word-game.png</item></n>");
    openLandingPage();
    EXPECT_EQ(slide(), 0);
    // Three dots stand 30 apart round 61 + 225 = 286, so the first is at 256 and the last at 316.
    EXPECT_THAT(litDots(), testing::ElementsAre(61 + 225 - 30));

    tap("navigateLeft");
    EXPECT_EQ(slide(), 2);
    shot("news-last");
    EXPECT_THAT(litDots(), testing::ElementsAre(61 + 225 + 30));
    // With a duration of 20 seconds, 19.9 must change nothing and 0.2 more must turn the last
    // slide to the first.
    wait(19.9);
    EXPECT_EQ(slide(), 2) << "an arrow starts the wait again";
    wait(0.2);
    EXPECT_EQ(slide(), 0);
    tap("navigateRight");
    EXPECT_EQ(slide(), 1);
    shot("news-second");
}

TEST_F(News, ItemsCannotLeaveTheirFolderAndBrokenOnesAreLeftOut) {
    // Items keep their numbers when others are dropped: the fourth is still slide 3, and the arrow
    // leads from it back to itself.
    serveList("<n duration='0'><item>../pngs/welcome.png</item><item>welcome.png?x</item><item>gone.png</item>"
              "<item>word-game.png</item></n>");
    openLandingPage();
    EXPECT_EQ(slide(), 3);
    tap("navigateRight");
    EXPECT_EQ(slide(), 3);
}

TEST_F(News, WithoutAListTheFrameStaysEmpty) {
    standIn.withhold("/mobile/zuzezozerurer/list.xml");
    openLandingPage();
    tap("navigateRight");
    EXPECT_EQ(slide(), -1);
    // Missing news must not stand in the way of a login.
    logIn();
}

} // namespace
} // namespace vesko
