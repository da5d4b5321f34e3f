/*
 * Places movers by cutting the line at each player who stays and solving every stretch between
 * them on its own. The movers are dealt out in a single pass, so `at` must be in ascending order,
 * with `wanted` matching it entry by entry.
 */
#include "devserver/features/fashionshow/Lineup.h"

#include <algorithm>

namespace vesko::devserver {

std::vector<int> Lineup::centred(std::size_t count, int left, int right, int spacing) {
    std::vector<int> places;
    // Three places 20 apart from 0 to 100 start at (0 + 100 - 40) / 2 = 30, which gives 30, 50 and
    // 70.
    const int first = (left + right - static_cast<int>(count - 1) * spacing) / 2;
    for (std::size_t one = 0; one < count; ++one)
        places.push_back(first + static_cast<int>(one) * spacing);
    return places;
}

std::optional<std::vector<int>> Lineup::makeRoom(const std::vector<int>& at, const std::vector<int>& wanted,
                                                 std::vector<int> staying, int left, int right, int spacing) {
    std::ranges::sort(staying);
    // Movers level with someone who stays are first all put before them, and all after them only
    // if that does not fit.
    if (auto places = arrange(at, wanted, staying, left, right, spacing, false))
        return places;
    return arrange(at, wanted, staying, left, right, spacing, true);
}

std::optional<std::vector<int>> Lineup::arrange(const std::vector<int>& at, const std::vector<int>& wanted,
                                                const std::vector<int>& staying, int left, int right, int spacing,
                                                bool levelGoesAfter) {
    std::vector<int> places(at.size());
    std::size_t first = 0;
    // Between two neighbours who stay, or a neighbour and an end of the line, lies a stretch for those on that side.
    for (std::size_t stretch = 0; stretch <= staying.size(); ++stretch) {
        const int low = stretch == 0 ? left : staying[stretch - 1] + spacing;
        const int high = stretch == staying.size() ? right : staying[stretch] - spacing;
        std::size_t end = first;
        while (end < at.size() && (stretch == staying.size() || at[end] < staying[stretch] ||
                                   (at[end] == staying[stretch] && !levelGoesAfter)))
            ++end;
        // Skipped before the width is checked, since a stretch too narrow for anyone does no harm
        // while nobody needs it.
        if (end == first)
            continue;
        // Three movers 20 apart need 40, and a single one needs only that `high` is not below
        // `low`.
        if (high - low < static_cast<int>(end - first - 1) * spacing)
            return std::nullopt;
        // Pushed right off the start of the stretch and off each other, then left off its end.
        for (std::size_t one = first; one < end; ++one)
            places[one] = std::max(one == first ? low : places[one - 1] + spacing, wanted[one]);
        // From 0 to 100 with a spacing of 20, wishes of 90 and 95 become 90 and 110 above, then 80
        // and 100 here. The width check guarantees that this does not push anyone below `low`.
        for (std::size_t one = end; one-- > first;)
            places[one] = std::min(one + 1 == end ? high : places[one + 1] - spacing, places[one]);
        first = end;
    }
    return places;
}

} // namespace vesko::devserver
