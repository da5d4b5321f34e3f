/*
 * Works out the rules that need more than a constant, each from its arguments alone, with no state
 * kept between calls.
 */
#include "game/wordtype/WordTypeConst.h"

#include "platform/core/Number.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vesko::WordTypeConst {

namespace {

constexpr char SEP1 = 'L';
constexpr char SEP2 = 'S';
/// The steepness of the score's curve, in degrees for each step of the combo.
constexpr double DEGREES_PER_COMBO = 8;
constexpr double CURVE = 1.3;

} // namespace

int getLength(int round) {
    if (round >= 0 && round < static_cast<int>(LENGTH_MAP.size()))
        return LENGTH_MAP[static_cast<std::size_t>(round)];
    return LENGTH_MAP.back();
}

int getCellScore(int combo, int /*unused*/) {
    // The cap keeps the angle at 72 degrees or less; at 12 steps it would pass 90, where the
    // tangent turns negative. Combo 0 gives 100 points, 1 gives 118, 5 gives 209 and 9 or more
    // gives 500.
    combo = std::min(combo, COMBO_MAX);
    const double angle = combo * std::numbers::pi / 180 * DEGREES_PER_COMBO;
    return CELL_SCORE + roundToInt(CELL_SCORE * std::tan(angle) * CURVE);
}

double getShufflePercent(int cells) {
    if (cells < 5)
        return 1;
    if (cells < 10)
        return 0.9;
    return 0.8;
}

std::string_view getItemType(std::string_view letter) {
    const char first = letter.empty() ? '\0' : letter.front();
    if (first <= SEP1)
        return ITEM_SWIPE;
    if (first <= SEP2)
        return ITEM_BOMB;
    return ITEM_TIME;
}

bool isItem(std::string_view entry) {
    return std::ranges::find(ITEM_TYPE_LIST, entry) != ITEM_TYPE_LIST.end();
}

} // namespace vesko::WordTypeConst
