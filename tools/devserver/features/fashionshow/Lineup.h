#pragma once

#include <optional>
#include <vector>

namespace vesko::devserver {

/// Places along a line, such as the front of the show's runway, for players who move along it while others stay.
class Lineup {
public:
    /// `count` places `spacing` apart, as a group in the middle from `left` to `right`.
    static std::vector<int> centred(std::size_t count, int left, int right, int spacing);

    /// The new place of each of those who move, standing `at` places given in order along the line, so that all stand
    /// `spacing` apart from each other and from everyone `staying`, within `left` to `right`. Each keeps its order
    /// among those who move and its side of each who stays (one level with another who stays goes to either), so that
    /// nobody walks past anybody, and each ends as near the place `wanted` for it as that allows. None when the line
    /// has no such room.
    static std::optional<std::vector<int>> makeRoom(const std::vector<int>& at, const std::vector<int>& wanted,
                                                    std::vector<int> staying, int left, int right, int spacing);

private:
    /// `staying` in order; one level with another who stays goes after it or before it, as asked.
    static std::optional<std::vector<int>> arrange(const std::vector<int>& at, const std::vector<int>& wanted,
                                                   const std::vector<int>& staying, int left, int right, int spacing,
                                                   bool levelGoesAfter);
};

} // namespace vesko::devserver
