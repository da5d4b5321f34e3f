#include "platform/gpu/TextField.h"
#include "shell/IMainUI.h"
#include "support/journey/WorldJourney.h"

#include <gmock/gmock.h>

namespace vesko {
namespace {

using testing::Each;
using testing::ElementsAre;

// These are compared for exact equality with the text colours, so a row drawn in some third colour
// fails berryRows instead of passing as an ordinary one.
constexpr std::uint32_t BERRY = 0xEA2F73;
constexpr std::uint32_t INK = 0x15406D;

class GameCentre : public WorldJourney {
protected:
    static bool hudShown() { return engine().mainUI()->visible(); }

    /// The ranking as the server sends it: each entry is a score and a user.
    static std::string scoresReply(const std::vector<std::pair<int, std::string>>& entries) {
        // Entries go out in the order given, which leaves the ranking to the client. Names are
        // pasted in unescaped, so keep quotes and ampersands out of them.
        std::string reply = "<gm.hs.ls.ok><hs>";
        for (const auto& [score, user] : entries)
            reply += "<hsc s=\"" + std::to_string(score) + "\" u=\"" + user + "\" t=\"\" g=\"MBK Lexiq\" l=\"5\"/>";
        return reply + "</hs></gm.hs.ls.ok>";
    }

    void openRanking() {
        tap("btnRanking");
        require(waitFor("rankingPanel/btnClose"));
    }

    void closeRanking() {
        tap("rankingPanel/btnClose");
        require(waitUntilGone("rankingPanel"));
    }

    /// Each row as "name score".
    static std::vector<std::string> rows() {
        std::vector<std::string> shown;
        // A place that nobody holds reads "- -": one dash from the name field, one from the score
        // field.
        for (int row = 1; row <= 10; ++row)
            shown.push_back(textOf("nameTxt" + std::to_string(row)) + " " + textOf("scoreTxt" + std::to_string(row)));
        return shown;
    }

    /// The colours of the three fields of each row that are drawn in berry.
    static std::vector<int> berryRows() {
        std::vector<int> found;
        for (int row = 1; row <= 10; ++row) {
            std::vector<std::uint32_t> colors;
            for (const char* column : {"rankTxt", "nameTxt", "scoreTxt"})
                colors.push_back(find<TextField>(column + std::to_string(row))->color());
            // The rank field decides which colour the row should have, and the other two must
            // agree, so a half-coloured row fails.
            if (colors[0] == BERRY) {
                EXPECT_THAT(colors, Each(BERRY)) << "row " << row;
                found.push_back(row);
            } else {
                EXPECT_THAT(colors, Each(INK)) << "row " << row;
            }
        }
        return found;
    }
};

TEST_F(GameCentre, TheListIsBuiltOnceAndTheWordGameWaitsForAYes) {
    enterWorld();
    const Rect button = boxOf("btnPlayGames");
    EXPECT_EQ(button.x + button.width, 1014);
    EXPECT_EQ(button.y, 10);

    tap("btnPlayGames");
    require(waitFor("btnLexiq"));
    EXPECT_FALSE(hudShown());
    tap("btnLexiq");
    require(waitFor("btnYes"));
    tap("btnNo");
    wait(0.5);
    EXPECT_FALSE(sees("btnYes"));
    EXPECT_TRUE(sees("btnLexiq"));
    EXPECT_FALSE(hudShown());
    EXPECT_TRUE(standIn.received("gm.st").empty());

    tap("btnClose");
    require(waitUntil([] { return worldIsFree(); }));
    EXPECT_TRUE(hudShown());
    // Built once, the list comes back at the next frame, without the cover.
    tap("btnPlayGames");
    wait(1.0 / 60);
    EXPECT_TRUE(sees("btnLexiq"));
    EXPECT_FALSE(sees("loadingCover"));
}

TEST_F(GameCentre, TheRankingShowsTheTenBestWithThePlayersOwnInBerry) {
    standIn.refuse("gm.hs.ls", scoresReply({{50, "pip"}, {300, "zed"}, {120, "mia"}}));
    enterWorld();
    tap("btnPlayGames");
    require(waitFor("btnRanking"));
    openRanking();
    shot("ranking");
    EXPECT_FALSE(sees("gameList/btnClose")) << "one close button";
    EXPECT_THAT(rows(), ElementsAre("zed 300", "mia 120", "pip 50", "- -", "- -", "- -", "- -", "- -", "- -", "- -"));
    // Mia's 120 lies between 300 and 50, hence row 2.
    EXPECT_THAT(berryRows(), ElementsAre(2));
    EXPECT_EQ(standIn.received("gm.hs.ls").back().attribute("gm"), "MBK Lexiq");
    closeRanking();

    std::vector<std::pair<int, std::string>> many;
    // 7 and 15 share no factor, so the fifteen scores are 10 to 150 without a tie: place 2 gives
    // 14 % 15 = 14 and so 150, place 4 gives 28 % 15 = 13 and so 140.
    for (int place = 0; place < 15; ++place)
        many.emplace_back((place * 7 % 15 + 1) * 10, "kid" + std::to_string(place));
    // 95 falls between kid12's 100 and kid14's 90, which puts mia seventh. Sixteen entries compete
    // for ten rows, so six must be left out.
    many.emplace_back(95, "mia");
    standIn.refuse("gm.hs.ls", scoresReply(many));
    openRanking();
    EXPECT_THAT(rows(), ElementsAre("kid2 150", "kid4 140", "kid6 130", "kid8 120", "kid10 110", "kid12 100", "mia 95",
                                    "kid14 90", "kid1 80", "kid3 70"));
    EXPECT_THAT(berryRows(), ElementsAre(7));
    closeRanking();

    standIn.refuse("gm.hs.ls", scoresReply({}));
    openRanking();
    EXPECT_THAT(rows(), Each("- -"));
    EXPECT_THAT(berryRows(), ElementsAre());
    closeRanking();
    EXPECT_TRUE(sees("btnLexiq")) << "the list stays open behind the ranking";
    EXPECT_TRUE(sees("gameList/btnClose"));
}

} // namespace
} // namespace vesko
