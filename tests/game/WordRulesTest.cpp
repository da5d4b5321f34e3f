/*
 * Checks the rules of a word-tapping game, from points, word groups and decoys to the grid, charge
 * bar, title, sounds and teacher. The plain rules are called directly, while the widgets stand on
 * a stage where tests tap at coordinates and let time pass with runFor. The grid answers taps
 * through events, which the WordWidgets fixture turns into strings in `reports`, so one comparison
 * covers what was announced, its payload and its order. Tests that tap in a second round clear
 * `reports` first, or the earlier round's entries would be compared too.
 */
#include "common/EventType.h"
#include "display/EmbeddedFonts.h"
#include "game/wordtype/LetterPad.h"
#include "game/wordtype/LexiqSoundManager.h"
#include "game/wordtype/ProgressBar.h"
#include "game/wordtype/TeacherStatus.h"
#include "game/wordtype/WordLibrary.h"
#include "game/wordtype/WordPadContainer.h"
#include "game/wordtype/WordTitle.h"
#include "game/wordtype/WordTypeConst.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/Sound.h"
#include "platform/gpu/TextField.h"
#include "shell/VeskoEngine.h"
#include "support/StageTest.h"

#include <gmock/gmock.h>

#include <set>

namespace vesko {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

TEST(WordTypeConst, PointsRiseWithTheComboUpToNine) {
    // The steps widen from 18 points (100 to 118) to 133 (367 to 500). From combo 9 on the score
    // is flat, so 12 and 100 guard against running past the end of the ladder.
    const std::vector<std::pair<int, int>> cases{{0, 100}, {1, 118}, {2, 137}, {3, 158}, {4, 181},  {5, 209},
                                                 {6, 244}, {7, 293}, {8, 367}, {9, 500}, {12, 500}, {100, 500}};
    for (const auto& [combo, points] : cases)
        EXPECT_EQ(WordTypeConst::getCellScore(combo), points) << combo;
    EXPECT_EQ(WordTypeConst::getCellScore(2, 7), 137) << "the second argument changes nothing";
}

TEST(WordTypeConst, RoundsLettersAndGridsHaveTheirGroups) {
    // The pairs sit on both sides of each switch: 4 and 5, 20 and 21, 27 and 28. The result is the
    // key of a word group rather than an exact length, as group 5 also holds words of six and
    // seven letters.
    const std::vector<std::pair<int, int>> lengths{{0, 3},  {4, 3},   {5, 5},   {20, 5},  {21, 9},
                                                   {27, 9}, {28, 11}, {29, 11}, {500, 11}};
    for (const auto& [round, group] : lengths)
        EXPECT_EQ(WordTypeConst::getLength(round), group) << round;

    // L and M, then S and T, are the borders between the items. "TAB" gets the same item as "T",
    // so a whole word may be passed and its first letter decides.
    const std::vector<std::pair<std::string_view, std::string_view>> items{
        {"A", WordTypeConst::ITEM_SWIPE}, {"L", WordTypeConst::ITEM_SWIPE}, {"M", WordTypeConst::ITEM_BOMB},
        {"S", WordTypeConst::ITEM_BOMB},  {"T", WordTypeConst::ITEM_TIME},  {"Z", WordTypeConst::ITEM_TIME},
        {"TAB", WordTypeConst::ITEM_TIME}};
    for (const auto& [letter, item] : items)
        EXPECT_EQ(WordTypeConst::getItemType(letter), item) << letter;

    // EXPECT_EQ compares doubles exactly here, so a result that is merely close to 0.9 or 0.8
    // fails.
    EXPECT_EQ(WordTypeConst::getShufflePercent(4), 1);
    EXPECT_EQ(WordTypeConst::getShufflePercent(9), 0.9);
    EXPECT_EQ(WordTypeConst::getShufflePercent(16), 0.8);
}

class WordLists : public AppTest {};

TEST_F(WordLists, EachGroupHoldsItsCountOfPlainWordsOfItsLengths) {
    // `len` is only the key given to getWord; `shortest` and `longest` bound the real word sizes.
    // Group 9, for example, holds words of 8 to 10 letters.
    struct Group {
        int len;
        std::size_t entries;
        std::size_t shortest;
        std::size_t longest;
    };
    for (const Group& group :
         {Group{3, 185, 3, 3}, {5, 424, 5, 7}, {7, 124, 7, 9}, {9, 114, 8, 10}, {11, 62, 11, 14}}) {
        // A new library for each group, so that its count starts full and no earlier draw has
        // reduced it.
        WordLibrary library;
        library.init();
        ASSERT_EQ(library.remaining(group.len), group.entries) << group.len;
        std::set<std::string> drawn;
        // Draws exactly as many words as the group holds. A set of the same size afterwards proves
        // that no word came twice before the group ran out; for group 3, draw 186 must then still
        // yield a word.
        for (std::size_t draw = 0; draw < group.entries; ++draw) {
            const auto word = library.getWord(group.len);
            ASSERT_TRUE(word);
            EXPECT_TRUE(std::ranges::all_of(*word, [](char c) { return c >= 'A' && c <= 'Z'; })) << *word;
            EXPECT_GE(word->size(), group.shortest) << *word;
            EXPECT_LE(word->size(), group.longest) << *word;
            drawn.insert(*word);
        }
        EXPECT_EQ(drawn.size(), group.entries) << "every word once, group " << group.len;
        EXPECT_TRUE(library.getWord(group.len)) << "a used-up group is filled again";
    }
    // Without init() even a group that exists gives nothing. After init() a key with no group,
    // such as 4, still gives an empty result instead of a word from a neighbouring group.
    WordLibrary empty;
    EXPECT_FALSE(empty.getWord(3));
    empty.init();
    EXPECT_FALSE(empty.getWord(4)) << "a group without words";
}

TEST_F(WordLists, DecoysAreDifferentLettersThatTheWordLacks) {
    EXPECT_EQ(WordLibrary::getOptionWord("CAT", 0), "");
    // Repeated because a single set of decoys could avoid the barred letters by luck. The word has
    // nine different letters, which leaves 17 to take four from.
    for (int attempt = 0; attempt < 20; ++attempt) {
        const std::string decoys = WordLibrary::getOptionWord("butterflies", 4);
        ASSERT_EQ(decoys.size(), 4);
        EXPECT_EQ(std::set<char>(decoys.begin(), decoys.end()).size(), 4) << decoys;
        for (const char letter : decoys)
            EXPECT_EQ(std::string("BUTERFLIS").find(letter), std::string::npos) << decoys;
    }
}

/// The grid and the bars on a stage, with the game's own pictures.
class WordWidgets : public StageTest {
protected:
    WordWidgets() {
        registerEmbeddedFont("BigVAG");
        grid->init();
        grid->setEnabled(true);
        stage().addChild(grid);
        // The bomb finds letters through the same event as a tap, and only `skipItem` tells the
        // two apart, hence the " bomb" ending in the report.
        grid->addEventListener(EventType::WORD_TAP_SUCCESS, &owner, [this](Event& event, const WordTapData& tap) {
            reports.push_back(std::string(event.type()) + " " + tap.letter + (tap.skipItem ? " bomb" : ""));
        });
        // The tap that finishes a word is reported by this event alone, without a WORD_TAP_SUCCESS
        // before it.
        grid->addEventListener(EventType::WORD_TAP_COMPLETE, &owner,
                               [this](const WordTapData& tap) { reports.push_back("complete " + tap.letter); });
        grid->addEventListener(EventType::WORD_TAP_FAIL, &owner, [this] { reports.emplace_back("fail"); });
        grid->addEventListener(EventType::LEXIQ_ACTIVATE_ITEM, &owner,
                               [this](const ActivateItemData& item) { reports.push_back(item.itemType); });
    }

    // Skips disabled pads, so asking for "O" again after one O was used gives the next one. An
    // item pad is found by its item type, since that is what its letter() returns. Null means that
    // no enabled pad shows the text.
    std::shared_ptr<LetterPad> padShowing(std::string_view shown) const {
        for (const auto& pad : grid->pads()) {
            if (!pad->disabled() && (pad->letter() == shown))
                return pad;
        }
        return nullptr;
    }

    // Taps the stage at the pad's centre rather than calling the pad, so the tap takes the same
    // way as a player's. The ASSERT only leaves this helper; the calling test runs on after a
    // failure.
    void tapPad(const std::shared_ptr<LetterPad>& pad) {
        ASSERT_TRUE(pad);
        const Rect box = pad->stageBounds();
        tap(box.center().x, box.center().y);
    }

    // Includes disabled pads, unlike padShowing.
    std::vector<std::string> letters() const {
        std::vector<std::string> shown;
        for (const auto& pad : grid->pads())
            shown.push_back(pad->letter());
        return shown;
    }

    std::shared_ptr<WordPadContainer> grid = std::make_shared<WordPadContainer>();
    std::vector<std::string> reports;
};

TEST_F(WordWidgets, TheGridSizeFollowsTheWordAndAnItemTakesADecoysPlace) {
    // Three letters need a grid of two by two. The single spare place goes to the bomb, so no
    // decoy is left.
    grid->start("CAT", WordTypeConst::ITEM_BOMB);
    EXPECT_EQ(grid->row(), 2);
    EXPECT_THAT(letters(), UnorderedElementsAre("C", "A", "T", "ITEM_BOMB"));

    grid->start("PENCIL");
    EXPECT_EQ(grid->row(), 3);
    std::set<std::string> decoys;
    for (const auto& pad : grid->pads()) {
        if (!pad->wordLetter())
            decoys.insert(pad->letter());
    }
    // The set drops repeats, so a size of 3 shows both that the nine places less six letters were
    // filled and that the decoys differ.
    EXPECT_EQ(decoys.size(), 3) << "decoys never repeat";
    for (const std::string& decoy : decoys)
        EXPECT_EQ(std::string("PENCIL").find(decoy), std::string::npos);

    grid->start("ACCOMPLISHMENT");
    EXPECT_EQ(grid->row(), 4);
    EXPECT_EQ(grid->pads().size(), 16);

    bool invalid = false;
    grid->addEventListener(EventType::WORD_INVALID, &owner, [&] { invalid = true; });
    // Seventeen letters do not fit the largest grid of 16 places. The word is refused with an
    // event, and the pads of the word before are gone too.
    grid->start("ABCDEFGHIJKLMNOPQ");
    EXPECT_TRUE(invalid);
    EXPECT_TRUE(grid->pads().empty());
}

TEST_F(WordWidgets, TapsAreJudgedInTheWordsOrder) {
    grid->start("TOOL");
    // O is wrong while T is due. The failed tap must not use up its pad, because both Os are
    // needed later and the four letters fill the whole grid.
    tapPad(padShowing("O"));
    tapPad(padShowing("T"));
    tapPad(padShowing("O"));
    tapPad(padShowing("O"));
    tapPad(padShowing("L"));
    EXPECT_THAT(reports,
                ElementsAre("fail", "WORD_TAP_SUCCESS T", "WORD_TAP_SUCCESS O", "WORD_TAP_SUCCESS O", "complete L"));

    reports.clear();
    grid->start("TOOL");
    // Switching the grid off leaves the pads themselves enabled; otherwise padShowing would return
    // null in the next line.
    grid->setEnabled(false);
    tapPad(padShowing("T"));
    EXPECT_TRUE(reports.empty()) << "a disabled grid takes no taps";
}

TEST_F(WordWidgets, TheBombTakesTheRestOfTheWordAndTheBroomTheDecoys) {
    grid->start("PLANT", WordTypeConst::ITEM_BOMB);
    tapPad(padShowing("P"));
    tapPad(padShowing("L"));
    reports.clear();
    tapPad(padShowing("ITEM_BOMB"));
    // P and L are already found, so the bomb reports A, N and T only. Even the last letter comes
    // as a success and not as "complete". The order among the reports is left open.
    EXPECT_THAT(reports, UnorderedElementsAre("ITEM_BOMB", "WORD_TAP_SUCCESS A bomb", "WORD_TAP_SUCCESS N bomb",
                                              "WORD_TAP_SUCCESS T bomb"));
    EXPECT_TRUE(std::ranges::all_of(grid->pads(), [](const auto& pad) { return pad->disabled(); }));

    reports.clear();
    grid->start("PLANT", WordTypeConst::ITEM_SWIPE);
    tapPad(padShowing("P"));
    // Kept in a variable because padShowing no longer finds the broom once it is used, and the
    // second tap must hit that same pad.
    const auto broom = padShowing("ITEM_SWIPE");
    tapPad(broom);
    tapPad(broom);
    EXPECT_THAT(reports, ElementsAre("WORD_TAP_SUCCESS P", "ITEM_SWIPE")) << "an item works once";
    std::vector<std::string> left;
    for (const auto& pad : grid->pads()) {
        if (!pad->disabled())
            left.push_back(pad->letter());
    }
    EXPECT_THAT(left, UnorderedElementsAre("L", "A", "N", "T"));
}

TEST_F(WordWidgets, AChargeBarFillsOnceAndDropsWhatIsOver) {
    const auto bar = stage().addNew<ProgressBar>();
    bar->init(ProgressBar::SMALL);
    int fills = 0;
    bar->addEventListener(EventType::LEXIQ_FILLED_ITEM, &owner, [&] { ++fills; });
    runFor(0.3);

    bar->update(0.9);
    EXPECT_EQ(bar->percent(), 0.9) << "taken at once";
    EXPECT_LT(bar->fillWidth(), 1) << "while the fill slides";
    runFor(0.3);
    const double nine = bar->fillWidth();
    EXPECT_GT(nine, 0);
    // 0.9 and 0.15 make 1.05. The bar reports one fill and starts again at 0, so the 0.05 left
    // over is lost and not carried into the next charge.
    bar->update(bar->percent() + 0.15);
    EXPECT_EQ(fills, 1);
    EXPECT_EQ(bar->percent(), 0);
    runFor(0.3);
    EXPECT_EQ(bar->fillWidth(), 0);
}

TEST_F(WordWidgets, TheTitleGreysTheFirstWhiteLetterOfAKind) {
    const auto title = stage().addNew<WordTitle>();
    title->setWord("BOOK");
    // The result is the index of the letter turned grey. The first O of BOOK is at 1 and the next
    // call moves on to 2. A letter that is not there gives 4, the length of the word.
    EXPECT_EQ(title->removeLetter("O"), 1);
    EXPECT_EQ(title->removeLetter("O"), 2);
    EXPECT_EQ(title->removeLetter("Z"), 4);
    EXPECT_EQ(title->activeLetters(), "BK");

    title->setX(512);
    title->setWord("TRANSFORMATION");
    // Measures the drawn text of the outer letters, converted to stage coordinates, with the title
    // centred on a stage 1024 wide.
    const auto& first = *title->letters().front();
    const auto& last = *title->letters().back();
    EXPECT_GE(first.localToGlobal({first.textBounds().x, 0}).x, 0) << "the longest words fit the stage";
    EXPECT_LE(last.localToGlobal({last.textBounds().right(), 0}).x, 1024);
}

class WordSounds : public AppTest {
protected:
    static std::vector<std::string> audible() {
        std::vector<std::string> names;
        for (const auto& channel : mixer().playing())
            names.push_back(channel->sound().name() + (channel->loops() ? " looping" : ""));
        return names;
    }

    LexiqSoundManager& player = LexiqSoundManager::i();
};

TEST_F(WordSounds, MusicIsNotStartedTwiceAndEachSwitchIsObeyed) {
    player.cache();
    player.playBgm("BgmMenu");
    // Comparing the playing channels, not just the names, shows that the second call left the
    // running music alone and did not replace it with a new start.
    const auto playing = mixer().playing();
    player.playBgm("BgmMenu");
    EXPECT_EQ(mixer().playing(), playing);
    EXPECT_THAT(audible(), ElementsAre("BgmMenu looping"));
    player.stop();
    player.playBgm("BgmMenu");
    EXPECT_THAT(audible(), ElementsAre("BgmMenu looping")) << "after a stop it starts again";

    player.playEffect("Hit0");
    EXPECT_EQ(audible().size(), 1) << "there is no hit for a combo of nought";
    player.playEffect("Hit3");
    EXPECT_THAT(audible(), ElementsAre("BgmMenu looping", "Hit3"));

    // Ends the music only: Hit3 is still heard at the end, and switching effects off does not cut
    // it short either.
    player.stop();
    VeskoEngine::i().setSndBgm(false);
    VeskoEngine::i().setSndSfx(false);
    player.playBgm("BgmGame");
    player.playEffect("Fever");
    EXPECT_EQ(player.currentBgmName(), "BgmGame") << "the name is taken all the same";
    EXPECT_THAT(audible(), ElementsAre("Hit3"));

    player.shutDown();
    EXPECT_EQ(player.currentBgmName(), "");
}

TEST_F(WordWidgets, TheTeacherStaysCrossForOneFlappingAndCheersAtOnce) {
    const auto teacher = stage().addNew<TeacherStatus>();
    runFor(0.3);
    // Joins the names of all visible parts, so two faces showing at once would give "normalmad"
    // and fail the comparison.
    const auto shown = [&] {
        std::string parts;
        for (const char* part : {"normal", "mad", "happy"}) {
            if (teacher->childByName(part)->visible())
                parts += part;
        }
        return parts;
    };
    EXPECT_EQ(shown(), "normal");

    teacher->showAnim(TeacherStatus::TYPE_MAD);
    runFor(0.2);
    // The second mistake comes at 0.2 s. The checks at 1.05 s and 1.15 s enclose the end at 1.1 s;
    // a restarted flapping would have lasted until 1.3 s.
    teacher->showAnim(TeacherStatus::TYPE_MAD);
    runFor(0.85);
    EXPECT_EQ(shown(), "mad");
    runFor(0.1);
    EXPECT_EQ(shown(), "normal") << "the first flapping ends both, 1.1 s after the first mistake";

    teacher->showAnim(TeacherStatus::TYPE_MAD);
    runFor(0.2);
    // Cheering replaces the cross face without any time passing. The last check comes 0.9 s after
    // the mistake, before the flapping would have ended, so it is the cheer's own end that brings
    // back the normal face.
    teacher->showAnim(TeacherStatus::TYPE_HAPPY);
    EXPECT_EQ(shown(), "happy");
    runFor(0.7);
    EXPECT_EQ(shown(), "normal");
}

} // namespace
} // namespace vesko
