#include "common/util/Util.h"
#include "game/wordtype/LetterPad.h"
#include "game/wordtype/LexiqSoundManager.h"
#include "game/wordtype/WordPadContainer.h"
#include "game/wordtype/WordType.h"
#include "game/wordtype/WordTypeGameScreen.h"
#include "module/world/World.h"
#include "platform/bitmap/Bitmap.h"
#include "platform/gpu/LiveCounts.h"
#include "platform/gpu/TextField.h"
#include "platform/window/Runtime.h"
#include "support/StageTest.h"
#include "support/journey/WorldJourney.h"

#include <gmock/gmock.h>

#include <cmath>
#include <fmt/core.h>

namespace vesko {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// What a letter scores at each combo from 0 to 9; a higher combo scores as 9.
constexpr std::array<int, 10> POINTS{100, 118, 137, 158, 181, 209, 244, 293, 367, 500};

/// The score of a game, worked out from the taps alone.
class Scorer {
public:
    // The game's own score is never read into this; the two are compared at the end.
    int score = 0;
    int combo = 0;
    // Kept apart from the combo because it is brought up to date by some taps and not by others.
    bool fever = false;

    // The combo grows first and counts double. The first letter scores points(2) = 137 and the
    // second points(4) = 181; from the fifth on, the doubled combo is past the table and scores
    // 500. The fifteenth in a row starts the fever and already earns its bonus.
    void letter() {
        ++combo;
        fever = combo >= 15;
        score += boosted(points(2 * combo));
    }
    // The letter that completes a word counts its combo once, not twice: as the third in a row it
    // scores points(3) = 158. It doesn't start the fever. If it brings the combo to 15, the bonus
    // begins with the next word's first letter.
    void lastLetter() {
        ++combo;
        score += boosted(points(combo));
    }
    // A wrong letter costs no points, but the combo starts over and the fever ends.
    void wrong() {
        combo = 0;
        fever = false;
    }
    /// The letters that the bomb cleared, and its own bonus.
    void bomb(int letters) { score += letters * boosted(points(combo)) + points(combo); }

private:
    // Combos above 9 are held at the last entry, which also keeps the index inside the table.
    static int points(int combo) { return POINTS[static_cast<std::size_t>(std::min(combo, 9))]; }
    // Fifteen per cent more, rounded to the nearest whole number: 500 gives 575, and 137 gives
    // 157.55 and so 158. The bomb's own bonus doesn't pass through here.
    int boosted(int points) const { return fever ? static_cast<int>(std::floor(points * 1.15 + 0.5)) : points; }
};

class WordGame : public WorldJourney {
protected:
    // Looked up afresh at each call, and null while no game is open, which is why the waits below
    // ask for it before they use it.
    static std::shared_ptr<WordTypeGameScreen> screen() { return find<WordTypeGameScreen>("wordGame"); }

    void openGame(bool pictured = false) {
        enterWorld();
        pickWordGame(pictured);
    }

    /// From the game centre. A picture draws what was not drawn before, and so makes textures.
    void pickWordGame(bool pictured = false) {
        tap("btnPlayGames");
        require(waitFor("btnLexiq"));
        if (pictured)
            shot("list");
        tap("btnLexiq");
        require(waitFor("btnYes"));
        tap("btnYes");
    }

    // Returns once the clock is running, so callers can read the time and the word straight away.
    void passTutorial() {
        require(waitFor("nextBtn"));
        tap("nextBtn");
        require(waitFor("startBtn"));
        tap("startBtn");
        require(waitUntil([] { return screen() && screen()->isPlaying(); }));
    }

    /// The word on the board, as far as it is still white.
    static std::string wordOnBoard() {
        std::string word;
        // The letters are numbered without gaps, so the first number that is not seen ends the
        // word.
        for (int index = 0; sees("letter" + std::to_string(index)); ++index) {
            const auto field = find<TextField>("letter" + std::to_string(index));
            if (field->color() == 0xFFFFFF)
                word += field->text();
        }
        return word;
    }

    /// The cells that can still be tapped, by what they show: a letter, or an item.
    static std::shared_ptr<LetterPad> cellShowing(std::string_view shown) {
        // Sixteen is the most cells that are asked for; in a smaller grid the missing ones come
        // back null and are skipped.
        for (int index = 0; index < 16; ++index) {
            const auto pad = find<LetterPad>("cell" + std::to_string(index));
            if (pad && !pad->disabled() && (pad->caption() == shown || pad->itemType() == shown))
                return pad;
        }
        return nullptr;
    }

    void tapCell(const std::shared_ptr<LetterPad>& pad) {
        const Rect box = pad->stageBounds();
        tap(box.center().x, box.center().y);
        // Gives the game a few frames to act on the tap before the next cell is looked up.
        wait(0.1);
    }

    /// While the fever lasts the bulbs shine on the night sky, which lies beneath their border and not in it.
    static void expectFeverLights(bool fever) {
        EXPECT_EQ(sees("wordType/bulbs"), fever);
        EXPECT_EQ(sees("wordType/feverSky"), fever);
        EXPECT_EQ(sees("wordType/backdrop"), !fever);
        const auto game = find<Sprite>("wordType");
        const auto bulbs = find<Sprite>("wordType/bulbs");
        // With the fever over there are no bulbs to count. If one of the two is missing, the
        // checks above have already failed, and going on would dereference null.
        if (!fever || !game || !bulbs)
            return;
        EXPECT_EQ(bulbs->numChildren(), 37) << "one picture at each bulb's place, and nothing else";
        // A lower index is drawn earlier and so lies beneath.
        EXPECT_LT(game->childIndex(find("wordType/feverSky").get()), game->childIndex(bulbs.get()));
    }

    /// The box around the pixels that the object draws, as they are on the screen now.
    static IntRect drawnArea(DisplayObject& object) {
        // Found by drawing the stage twice, without the object and with it, and comparing the two
        // inside the object's bounds. Changes elsewhere on the screen don't count. An object that
        // was hidden is shown for the second picture, and its visibility is put back at the end.
        // If a capture fails, the area is empty.
        const IntRect area = enclosingPixels(object.stageBounds());
        const bool shown = object.visible();
        object.setVisible(false);
        auto without = runtime().capture();
        object.setVisible(true);
        auto with = runtime().capture();
        object.setVisible(shown);
        return without && with ? changedArea(*with, *without, area) : IntRect{};
    }

    /// Until the next round's word is up.
    void awaitRound(int after) {
        // Also ends when the game is over or its screen has gone, so that the last round doesn't
        // keep the caller waiting for one that never comes.
        require(waitUntil([after] { return !screen() || screen()->round() > after || !screen()->isPlaying(); }, 3));
    }
};

TEST_F(WordGame, AWholeGameIsPlayedFromTheScreenAndScoredAsTheRulesSay) {
    openGame(true);
    require(waitFor("tutorial"));
    shot("tutorial");
    tap("nextBtn");
    require(waitFor("startBtn"));
    shot("tutorial-items");
    tap("startBtn");
    require(waitFor("ready"));
    wait(0.3);
    shot("ready");
    require(waitUntil([] { return screen() && screen()->isPlaying(); }));
    EXPECT_THAT(standIn.receivedTags(), testing::IsSupersetOf({"gm.st", "rm.lv"}));

    Scorer scorer;
    std::set<std::string> itemsUsed;
    std::set<int> gridSides;
    bool wrongTapped = false;
    bool feverSeen = false;
    // Stops with four seconds left, so that a word begun here is finished before time is up and
    // each tap still counts in both scores.
    while (screen() && screen()->isPlaying() && screen()->secondsLeft() > 4) {
        // Read before the first tap, since awaitRound waits for a number above this one.
        const int round = screen()->round();
        const int side = screen()->padContainer()->row();
        // Each grid size is pictured the first time it appears.
        if (gridSides.insert(side).second)
            shot("grid" + std::to_string(side) + "x" + std::to_string(side));
        if (wordOnBoard().size() >= 13)
            shot("longword");

        // Items are used as they come, the bomb at once; the clock only once, or the minute would never end.
        bool bombed = false;
        // The bomb comes last, because it ends the round and takes the other items with it.
        for (const std::string_view item : {"ITEM_SWIPE", "ITEM_TIME", "ITEM_BOMB"}) {
            if (item == "ITEM_TIME" && itemsUsed.contains("ITEM_TIME"))
                continue;
            if (const auto pad = cellShowing(item)) {
                if (item == "ITEM_BOMB") {
                    // Counted before the tap. The bomb pays for the letters still white, and after
                    // it they are gone. In the fever at full combo, three letters give 3 * 575 +
                    // 500 = 2225.
                    scorer.bomb(static_cast<int>(wordOnBoard().size()));
                    bombed = true;
                }
                tapCell(pad);
                if (itemsUsed.insert(std::string(item)).second)
                    shot(item);
            }
        }
        // The board belongs to the next round now, so the items have to be looked for again before
        // a word is read.
        if (bombed) {
            awaitRound(round);
            continue;
        }

        // One wrong letter, once the fever has been seen, to end it.
        if (scorer.fever && !wrongTapped) {
            // Asked of the game itself, while the condition above comes from the scorer: both have
            // to see the fever at the same time.
            feverSeen = screen()->isFever();
            shot("fever");
            expectFeverLights(true);
            wait(0.2);
            // Asked again a little later, as the lights must hold for as long as the fever does
            // and not just at its start.
            expectFeverLights(true);
            for (int index = 0; index < 16; ++index) {
                const auto pad = find<LetterPad>("cell" + std::to_string(index));
                // A cell that can be tapped, holds a letter and is not part of the word. An item
                // would have its own effect instead of ending the fever.
                if (pad && !pad->disabled() && !pad->wordLetter() && pad->itemType().empty()) {
                    tapCell(pad);
                    scorer.wrong();
                    wrongTapped = true;
                    shot("wrong");
                    EXPECT_FALSE(screen()->isFever());
                    expectFeverLights(false);
                    break;
                }
            }
        }

        // Read after the items have been used, so that it fits the board as it is now.
        const std::string word = wordOnBoard();
        for (std::size_t index = 0; index < word.size(); ++index) {
            // Searched anew for each letter, as pads that are disabled by then no longer count.
            const auto pad = cellShowing(word.substr(index, 1));
            ASSERT_TRUE(pad) << "no cell shows " << word[index] << " of " << word;
            tapCell(pad);
            // The last letter scores by another rule, so the scorer must be told which one it is.
            if (index + 1 == word.size())
                scorer.lastLetter();
            else
                scorer.letter();
        }
        awaitRound(round);
    }
    require(waitFor("count_down_1", 5));
    shot("countdown");
    require(waitFor("times_up", 5));
    wait(0.6);
    shot("timesup");
    EXPECT_THAT(standIn.received("rm.us.mv"), IsEmpty()) << "the room beneath hears none of the taps";
    EXPECT_TRUE(feverSeen);
    // A std::set is sorted, so the names come in alphabetical order and not in the order of use.
    EXPECT_THAT(itemsUsed, ElementsAre("ITEM_BOMB", "ITEM_SWIPE", "ITEM_TIME"));
    EXPECT_THAT(gridSides, testing::IsSupersetOf({2, 3}));
    ASSERT_TRUE(screen());
    EXPECT_EQ(screen()->score(), scorer.score);

    require(waitFor("resultPanel/closeBtn", 10));
    shot("results");
    EXPECT_EQ(textOf("finalScoreTxt"), std::to_string(scorer.score));
    // One star for a hundred points, rounded to the nearest: 1260 points make 13 stars.
    const int stars = static_cast<int>(std::floor(scorer.score * 0.01 + 0.5));
    // Mia is a member: her stars count twice.
    EXPECT_EQ(textOf("earnedStarTxt"), std::to_string(stars) + " stars");
    EXPECT_EQ(textOf("totalEarnedStarTxt"), std::to_string(2 * stars) + " stars");
    // Taken before the panel is closed, as the game is reported and the stars are added after
    // that.
    const int starsBefore = standIn.world().findAccount("mia")->stars;

    tap("resultPanel/closeBtn");
    // The report is read once the room is back, so that it has had time to arrive.
    waitInRoom();
    const auto ends = standIn.received("gm.eg");
    ASSERT_EQ(ends.size(), 1);
    EXPECT_EQ(ends[0].number("gl"), 5);
    EXPECT_EQ(ends[0].number("gs"), scorer.score);
    EXPECT_EQ(ends[0].attribute("gi"), "1");
    EXPECT_EQ(standIn.world().findAccount("mia")->stars, starsBefore + 2 * stars);
    EXPECT_TRUE(sees("btnPlayGames"));

    tap("btnPlayGames");
    require(waitFor("btnRanking"));
    tap("btnRanking");
    require(waitFor("scoreTxt1"));
    shot("ranking");
    EXPECT_TRUE(seesText("mia"));
}

TEST_F(WordGame, TheItemsAndTheirBarsLieInsideTheirPanel) {
    // Clear of the panel's outline, with air between.
    constexpr int MARGIN = 8;
    // What the board draws below itself.
    constexpr int SHADOW = 5;
    openGame();
    passTutorial();
    const auto panel = find<Sprite>("wordGame/leftUI");
    ASSERT_TRUE(panel);
    std::vector<std::shared_ptr<DisplayObject>> items;
    // Starts at 1, because the child at 0 is the board and not an item.
    for (int index = 1; index < panel->numChildren(); ++index)
        items.push_back(panel->childAt(index));
    // The bars are children of the screen, not of the panel, though they have to lie on it.
    for (const auto& part : screen()->children()) {
        if (part->name() == "chargeBar")
            items.push_back(part);
    }
    ASSERT_EQ(items.size(), 6u) << "three pictures of items and their three bars";

    // With the items hidden, what the panel still draws is the board alone, whose area is the
    // measure for all six.
    for (const auto& item : items)
        item->setVisible(false);
    const IntRect board = drawnArea(*panel);
    for (const auto& item : items)
        item->setVisible(true);
    // For a board of 100 by 50 at 0,0 this runs from 8 to 92 across and from 8 to 37 down, as the
    // shadow is taken off the bottom as well.
    const IntRect inside = IntRect::fromEdges(board.x + MARGIN, board.y + MARGIN, board.right() - MARGIN,
                                              board.bottom() - SHADOW - MARGIN);
    for (const auto& item : items) {
        const IntRect drawn = drawnArea(*item);
        // An empty area would pass the next check, since it adds nothing to the rectangle it is
        // united with.
        EXPECT_FALSE(drawn.empty());
        // The union stays the same just when the drawn area doesn't reach beyond it at any side.
        EXPECT_TRUE(inside.united(drawn) == inside)
            << item->name()
            << fmt::format(" at {} {} {}x{}, inside {} {} {}x{}", drawn.x, drawn.y, drawn.width, drawn.height, inside.x,
                           inside.y, inside.width, inside.height);
    }
    shot("items");
}

TEST_F(WordGame, APauseStopsOnlyTheClockAndOffersTheTutorialAgain) {
    openGame();
    passTutorial();
    wait(2);
    tap("pauseButton");
    require(waitFor("btnResume"));
    shot("pause");
    // Read after the pause has taken hold, so it must stay exactly equal, both through the wait
    // and through the tutorial.
    const double left = screen()->secondsLeft();
    EXPECT_FALSE(sees("grid"));
    EXPECT_FALSE(sees("wordTitle"));
    EXPECT_TRUE(sees("pauseShade"));
    wait(3);
    EXPECT_EQ(screen()->secondsLeft(), left);

    tap("btnTutorial");
    require(waitFor("nextBtn"));
    EXPECT_FALSE(sees("pauseShade")) << "the tutorial is not dimmed";
    // The tutorial leads back to the pause and not into the game; the clock stands until the
    // player resumes.
    tap("nextBtn");
    tap("startBtn");
    require(waitFor("btnResume"));
    EXPECT_EQ(screen()->secondsLeft(), left);
    tap("btnResume");
    require(waitUntilGone("btnResume"));
    EXPECT_TRUE(sees("grid"));
    EXPECT_FALSE(sees("pauseShade")) << "play goes on undimmed";
    wait(1);
    // One second of play takes one second off. The time spent paused doesn't appear in it.
    EXPECT_NEAR(screen()->secondsLeft(), left - 1, 0.05);
    EXPECT_THAT(standIn.received("rm.us.mv"), IsEmpty()) << "the room beneath hears none of the taps";
}

TEST_F(WordGame, GoingToTheBackgroundPausesTheGame) {
    openGame();
    passTutorial();
    wait(2);
    const double left = screen()->secondsLeft();
    // The app leaves the screen here for five seconds. The clock may lose no more than a few
    // frames of it, and coming back shows the pause and doesn't start play.
    pause();
    wait(5);
    resume();
    wait(0.5);
    EXPECT_TRUE(sees("btnResume"));
    EXPECT_NEAR(screen()->secondsLeft(), left, 0.05);
}

TEST_F(WordGame, QuittingReportsLevelNoughtAndScoreOneAndShowsNoResults) {
    enterWorld();
    // The room's pictures come over the network, and on a busy machine some land after the room is drawn.
    require(awaitDownloads());
    const LiveCounts before = LiveCounts::now();
    pickWordGame();
    passTutorial();
    // Held here so that its listeners can still be asked about after it has left the stage.
    const auto game = find<WordType>("wordType");
    ASSERT_TRUE(game);
    EXPECT_TRUE(game->hasEventListener(EventType::GAME_STARTED) && game->hasEventListener(EventType::GAME_CANCEL) &&
                game->hasEventListener(EventType::GAME_ENDED) && game->hasEventListener(EventType::GAME_REPLAY))
        << "the host hears all that a game tells";
    tap("pauseButton");
    require(waitFor("btnQuit"));
    tap("btnQuit");
    waitInRoom();
    EXPECT_FALSE(game->hasEventListener(EventType::GAME_STARTED));
    EXPECT_FALSE(sees("resultPanel"));
    const auto ends = standIn.received("gm.eg");
    ASSERT_EQ(ends.size(), 1);
    // Quitting sends these fixed values, whatever was scored. The id must still be that of the
    // game that was started.
    EXPECT_EQ(ends[0].attribute("gl"), "0");
    EXPECT_EQ(ends[0].attribute("gs"), "1");
    EXPECT_EQ(ends[0].attribute("gi"), "1");
    EXPECT_TRUE(sees("btnPlayGames"));
    // Leaves time for what is freed late, and for room pictures on their way, before the textures
    // are counted against the first count.
    wait(1);
    require(awaitDownloads());
    EXPECT_EQ(LiveCounts::now().textures, before.textures) << "the game frees what it made";
}

TEST_F(WordGame, ASecondGameStartsAfreshWithItsTutorial) {
    openGame();
    passTutorial();
    tap("pauseButton");
    require(waitFor("btnQuit"));
    tap("btnQuit");
    waitInRoom();
    // The tutorial is noted as seen, yet passTutorial below requires it to appear again.
    EXPECT_EQ(Util::getClientCookieValue("LEXIQ_TUTORIAL_SEEN"), "true");

    pickWordGame();
    passTutorial();
    EXPECT_EQ(screen()->score(), 0);
    EXPECT_NEAR(screen()->secondsLeft(), 60, 0.1);
    tap("pauseButton");
    require(waitFor("btnQuit"));
    tap("btnQuit");
    waitInRoom();
    const auto ends = standIn.received("gm.eg");
    ASSERT_EQ(ends.size(), 2);
    // Two games need two ids, or the server couldn't tell their reports apart.
    EXPECT_NE(ends[0].attribute("gi"), ends[1].attribute("gi"));
}

TEST_F(WordGame, ARefusedStartGoesBackToTheGameCentreWithoutAReport) {
    // The server answers the start of the game with a failure. The player must then never have
    // left the room, so neither a leave nor an end is sent.
    standIn.refuse("gm.st", "<gm.st.fa/>");
    openGame();
    waitInRoom();
    EXPECT_TRUE(sees("btnPlayGames"));
    EXPECT_THAT(standIn.received("gm.eg"), IsEmpty());
    EXPECT_THAT(standIn.received("rm.lv"), IsEmpty());
    EXPECT_FALSE(sees("wordType"));
}

TEST_F(WordGame, ADisconnectLeavesNothingOfTheGameBehind) {
    // While the launch waits behind the cover, during the tutorial, and with the clock running.
    for (const double seconds : {1.0, 3.5, -1.0}) {
        openGame();
        if (seconds < 0)
            passTutorial();
        wait(std::abs(seconds));
        standIn.hangUp();
        openLandingPage();
        // Time for tasks that the game had planned to run, and would now run without it.
        wait(5);
        EXPECT_FALSE(sees("wordType")) << seconds;
        EXPECT_FALSE(sees("loadingCover")) << seconds;
        EXPECT_EQ(LexiqSoundManager::i().currentBgmName(), "") << seconds;
        EXPECT_THAT(standIn.received("gm.eg"), IsEmpty()) << seconds;
        // The next turn plays again in the same run, and its checks must not see messages from
        // this one.
        standIn.clearReceived();
    }
}

TEST_F(WordGame, AGameWithoutARateEarnsNoStars) {
    // The answer is a success, but it carries no star rate. Its id of 7 has to come back in the
    // report.
    standIn.refuse("gm.st", R"(<gm.st.ok id="7" gn="MBK Lexiq"/>)");
    openGame();
    passTutorial();
    // The sum below holds for a word of three letters: the first two count their combo double,
    // points(2) and points(4), and the last counts it once, points(3).
    const auto word = wordOnBoard();
    for (std::size_t index = 0; index < word.size(); ++index)
        tapCell(cellShowing(word.substr(index, 1)));
    // Nothing more is tapped, so the minute has to run out, and the wait is longer than that.
    require(waitFor("resultPanel/closeBtn", 70));
    EXPECT_EQ(textOf("finalScoreTxt"), "476") << "137 + 181 + 158";
    // With the usual rate, 476 points would have made 5 stars.
    EXPECT_EQ(textOf("earnedStarTxt"), "0 stars");
    EXPECT_EQ(textOf("totalEarnedStarTxt"), "0 stars");
    tap("resultPanel/closeBtn");
    waitInRoom();
    const auto ends = standIn.received("gm.eg");
    ASSERT_EQ(ends.size(), 1);
    EXPECT_EQ(ends[0].attribute("gi"), "7");
    EXPECT_EQ(ends[0].attribute("gs"), "476");
}

TEST_F(WordGame, ABombTappedJustAfterTheLastLetterStartsNoSecondRound) {
    openGame();
    passTutorial();
    const int round = screen()->round();
    const std::string word = wordOnBoard();
    // The same word again, with a bomb among its cells.
    screen()->padContainer()->start(word, "ITEM_BOMB");
    // Finishes the word, after which the next round is already on its way when the bomb is tapped.
    for (std::size_t index = 0; index < word.size(); ++index)
        tapCell(cellShowing(word.substr(index, 1)));
    tapCell(cellShowing("ITEM_BOMB"));
    wait(2);
    // One round more and not two: the bomb must not finish a word that the letters have finished
    // already.
    EXPECT_EQ(screen()->round(), round + 1);
}

TEST_F(WordGame, PlayingAgainFromTheResultsReportsTheGameAndStartsItAnew) {
    openGame();
    passTutorial();
    require(waitFor("resultPanel/closeBtn", 70));
    // The results have no button for it; the host and the game still know the way.
    find<Sprite>("resultPanel")->dispatchEvent(EventType::GAME_REPLAY, {});
    require(waitUntil([] { return screen() && screen()->isPlaying(); }, 10));
    EXPECT_FALSE(sees("tutorial"));
    EXPECT_NEAR(screen()->secondsLeft(), 60, 0.1);

    const auto starts = standIn.received("gm.st");
    ASSERT_EQ(starts.size(), 2);
    EXPECT_EQ(starts[1].attribute("gm"), "1") << "a replay names the game by its id";
    const auto ends = standIn.received("gm.eg");
    // The replay sends one report, for the finished game. The new game has made none yet.
    ASSERT_EQ(ends.size(), 1);
    EXPECT_EQ(ends[0].attribute("gl"), "5");
    EXPECT_EQ(ends[0].attribute("gs"), "0");

    tap("pauseButton");
    require(waitFor("btnQuit"));
    tap("btnQuit");
    waitInRoom();
    // The second game has an id of its own, and its report must carry that one.
    EXPECT_EQ(standIn.received("gm.eg").back().attribute("gi"), "2");
}

TEST_F(WordGame, APauseDuringTheIntroKeepsTheGridHiddenUntilThePlayerIsBack) {
    openGame();
    require(waitFor("nextBtn"));
    tap("nextBtn");
    require(waitFor("startBtn"));
    tap("startBtn");
    require(waitFor("ready"));
    // Paused before play has begun, so the intro must not go on to show the grid or start the
    // clock during the wait.
    tap("pauseButton");
    require(waitFor("btnResume"));
    wait(3);
    EXPECT_FALSE(sees("grid"));
    // Exactly 60, as the clock has not run for a single frame.
    EXPECT_EQ(screen()->secondsLeft(), 60);
    tap("btnResume");
    wait(0.5);
    EXPECT_TRUE(sees("grid"));
    // Resuming needs no second intro; half a second later the grid is up and the clock is running.
    EXPECT_LT(screen()->secondsLeft(), 60);
}

} // namespace
} // namespace vesko
