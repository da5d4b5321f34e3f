#pragma once

#include <array>
#include <string_view>

/// The word game's rules: the length of a game, which words each round draws, what a letter scores, when the fever
/// comes, and which item a letter charges.
namespace vesko::WordTypeConst {

/// The broom, which sweeps the letters that are not in the word away.
inline constexpr std::string_view ITEM_SWIPE = "ITEM_SWIPE";
/// The bomb, which clears the rest of the word.
inline constexpr std::string_view ITEM_BOMB = "ITEM_BOMB";
/// The clock, which gives ten more seconds.
inline constexpr std::string_view ITEM_TIME = "ITEM_TIME";
inline constexpr std::array<std::string_view, 3> ITEM_TYPE_LIST{ITEM_SWIPE, ITEM_BOMB, ITEM_TIME};

inline constexpr int GAME_TIME_SEC = 60;
/// The word group of each round; later rounds keep the last.
inline constexpr std::array<int, 29> LENGTH_MAP{3, 3, 3, 3, 3, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5,
                                                5, 5, 5, 5, 5, 5, 9, 9, 9, 9, 9, 9, 9, 11};
inline constexpr int COMBO_MAX = 9;
inline constexpr int CELL_SCORE = 100;

inline constexpr std::string_view LEXIQ_TUTORIAL_SEEN = "LEXIQ_TUTORIAL_SEEN";

inline constexpr std::string_view ITEM_LETTER_BOMB = "!";
inline constexpr std::string_view ITEM_LETTER_SWIPE = "@";
inline constexpr std::string_view ITEM_LETTER_TIME = "#";

/// What points and charges are multiplied by during the fever.
inline constexpr double FEVER_BONUS = 1.15;
inline constexpr int LITTLE_FEVER = 10;
inline constexpr int FEVER_COUNT = 15;
inline constexpr double WORD_SHUFFLE_PER = 0.85;

/// The word group that the round draws from.
int getLength(int round);
/// The points of one letter at a combo, which counts up to `COMBO_MAX`; they rise ever more steeply.
int getCellScore(int combo, int unused = 100);
/// The chance that a grid of that many cells without an item is shuffled.
double getShufflePercent(int cells);
/// The item that a letter charges, by its first character: A to L the broom, M to S the bomb, the rest the clock.
std::string_view getItemType(std::string_view letter);
/// Whether a grid entry names an item rather than a letter.
bool isItem(std::string_view entry);

} // namespace vesko::WordTypeConst
