/*
 * Chooses where avatars stand and walk by trying candidate spots. spots() samples the floor boxes
 * on a grid, and the choosing methods filter that list: clearOf() keeps spots apart from other
 * players, reaches() checks that a straight line stays on the floor, and passesNobody() plays
 * walks forward in small steps of time. When no spot is clear, arrival() and clearSpot() fall back
 * to the roomiest one and at last to the entry, whereas freeSpot(), freeWalks() and roomiestWalk()
 * may come back empty.
 */
#include "devserver/RoomFloor.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

namespace vesko::devserver {

namespace {

// SPACING_X and SPACING_Y are multiples of it, so within one box spots can lie exactly that far
// apart, and the columns of clearSpot() fall on sampled spots.
constexpr int GRID = 10;

long squaredDistance(Spot one, Spot other) {
    const long dx = one.x - other.x;
    const long dy = one.y - other.y;
    return dx * dx + dy * dy;
}

bool clearOf(Spot spot, const std::vector<Spot>& others) {
    return std::ranges::all_of(others, [spot](Spot other) { return RoomFloor::apart(spot, other); });
}

/// The one farthest from the nearest of the others; none of none.
std::optional<Spot> roomiest(const std::vector<Spot>& spots, const std::vector<Spot>& others) {
    std::optional<Spot> roomiest;
    // Below any distance, so that a spot on which somebody stands, at distance 0, can still win;
    // of equals the first stays.
    long room = -1;
    for (const Spot spot : spots) {
        long closest = std::numeric_limits<long>::max();
        for (const Spot other : others)
            closest = std::min(closest, squaredDistance(spot, other));
        if (closest > room) {
            roomiest = spot;
            room = closest;
        }
    }
    return roomiest;
}

/// Below 1 where two avatars are not apart, and smaller the more one covers the other.
double nearness(Spot one, Spot other) {
    // The larger ratio counts, as one direction is enough to be apart: 70 across and 34 deep give
    // max(0.5, 0.2) = 0.5.
    return std::max(std::abs(one.x - other.x) / static_cast<double>(RoomFloor::SPACING_X),
                    std::abs(one.y - other.y) / static_cast<double>(RoomFloor::SPACING_Y));
}

} // namespace

bool RoomFloor::passesNobody(const Walk& walk, const std::vector<Walk>& others) {
    // A step of a few pixels, as the walk goes, is finer than any avatar.
    constexpr double STEP = 4 / Walk::SPEED;
    // Others may still be walking when this walk has ended, so the check runs until the last of
    // them stops.
    double until = walk.end();
    for (const Walk& other : others)
        until = std::max(until, other.end());
    for (const Walk& other : others) {
        double before = nearness(walk.at(walk.start), other.at(walk.start));
        for (double time = walk.start + STEP;; time = std::min(time + STEP, until)) {
            const double now = nearness(walk.at(time), other.at(time));
            // Two who start too close may part: 0.4, then 0.6 passes, while 1.05, then 0.95 fails.
            // The small margin keeps rounding from counting as an approach.
            if (now < 1 && now < before - 1e-9)
                return false;
            before = now;
            if (time >= until)
                break;
        }
    }
    return true;
}

std::vector<Spot> RoomFloor::freeWalks(Spot from, double start, const std::vector<Walk>& others) const {
    std::vector<Spot> taken;
    for (const Walk& other : others)
        taken.push_back(other.to);
    std::vector<Spot> free = spots();
    // Candidates are first compared with where the others end up; walksClear(), which plays out
    // the way there, is left for the spots that remain.
    std::erase_if(free, [&](Spot spot) { return !clearOf(spot, taken) || !walksClear(from, spot, start, others); });
    std::ranges::stable_sort(free, std::less(), [from](Spot spot) { return squaredDistance(spot, from); });
    return free;
}

std::optional<Spot> RoomFloor::roomiestWalk(Spot from, double start, const std::vector<Walk>& others) const {
    const auto room = [&others](Spot spot) {
        double nearest = std::numeric_limits<double>::max();
        for (const Walk& other : others)
            nearest = std::min(nearest, nearness(spot, other.to));
        return nearest;
    };
    std::optional<Spot> roomiest;
    // Starting from the room that `from` has means that only a real gain is returned; with nobody
    // else around every spot ties and the result is none.
    double most = room(from);
    for (const Spot spot : spots()) {
        if (const double here = room(spot); here > most && walksClear(from, spot, start, others)) {
            roomiest = spot;
            most = here;
        }
    }
    return roomiest;
}

bool RoomFloor::walksClear(Spot from, Spot to, double start, const std::vector<Walk>& others) const {
    if (!reaches(from, to))
        return false;
    std::vector<Walk> around = others;
    // Where the other is bound is where the others see it, too.
    for (const Walk& other : others)
        around.push_back(Walk{other.to, other.to, start});
    return passesNobody(Walk{from, to, start}, around);
}

bool RoomFloor::apart(Spot one, Spot other) {
    return std::abs(one.x - other.x) >= SPACING_X || std::abs(one.y - other.y) >= SPACING_Y;
}

Spot RoomFloor::arrival(const std::vector<Spot>& others, bool scripted) const {
    if (!scripted) {
        // The frontmost depth that is clear leaves the depths behind it to the clients who come after: the column is
        // deep enough for only a few, one behind the other.
        const std::vector<Spot> column = spots(true);
        std::optional<Spot> frontmost;
        for (const Spot spot : column) {
            // A larger y is further to the front. In a column from 300 to 500 the first client
            // gets 500, and with that one standing there the next gets 330, which is 170 behind.
            if (clearOf(spot, others) && (!frontmost || spot.y > frontmost->y))
                frontmost = spot;
        }
        return frontmost ? *frontmost : roomiest(column, others).value_or(entry());
    }

    std::vector<Spot> taken = others;
    taken.push_back(entry());
    const std::vector<Spot> floor = spots();
    std::optional<Spot> nearest;
    for (const Spot spot : floor) {
        if (clearOf(spot, taken) && (!nearest || squaredDistance(spot, entry()) < squaredDistance(*nearest, entry())))
            nearest = spot;
    }
    return nearest ? *nearest : roomiest(floor, taken).value_or(entry());
}

std::optional<Spot> RoomFloor::freeSpot(Spot from, const std::vector<Spot>& others,
                                        const std::function<int(int, int)>& random) const {
    std::vector<Spot> taken = others;
    taken.push_back(entry());
    std::vector<Spot> reached = spots();
    std::erase_if(reached, [&](Spot spot) { return !reaches(from, spot); });
    return anyClearOf(reached, taken, random);
}

bool RoomFloor::reaches(Spot from, Spot to) const {
    // The stretches of the line, as fractions of it from `from`, that each box holds; together they must cover it.
    std::vector<std::pair<double, double>> stretches;
    for (const FloorArea& area : _room.floor) {
        double start = 0;
        double end = 1;
        const auto within = [&](int origin, int delta, int low, int high) {
            // Without movement on this axis the line is within the box's range for its whole
            // length or not at all, and -1 makes the stretch empty.
            if (delta == 0) {
                if (origin < low || origin > high)
                    end = -1;
                return;
            }
            // For a walk from x 0 to 100, a box from 40 to 100 holds the fractions 0.4 to 1.
            // Walking the other way swaps which of the two is smaller, hence min and max below.
            const double one = static_cast<double>(low - origin) / delta;
            const double other = static_cast<double>(high - origin) / delta;
            start = std::max(start, std::min(one, other));
            end = std::min(end, std::max(one, other));
        };
        within(from.x, to.x - from.x, area.left, area.right);
        within(from.y, to.y - from.y, area.top, area.bottom);
        if (start <= end)
            stretches.emplace_back(start, end);
    }
    std::ranges::sort(stretches);
    // Boxes that touch meet at the same fraction, worked out alike; the margin only absorbs a corner's rounding.
    constexpr double MARGIN = 1e-9;
    double covered = 0;
    for (const auto& [start, end] : stretches) {
        // As the stretches are sorted by start, no later one can fill this gap: 0 to 0.4 followed
        // by 0.5 to 1 leaves the line uncovered.
        if (start > covered + MARGIN)
            break;
        covered = std::max(covered, end);
    }
    return covered >= 1 - MARGIN;
}

Spot RoomFloor::clearSpot(const std::vector<Spot>& others, const std::function<int(int, int)>& random) const {
    std::vector<Spot> columns = spots();
    // Keeps the x at left, left + 140, left + 280 and so on, of whichever box has that x in its
    // range; y is not looked at.
    std::erase_if(columns, [this](Spot spot) {
        return std::ranges::none_of(_room.floor, [spot](const FloorArea& area) {
            return area.left <= spot.x && spot.x <= area.right && (spot.x - area.left) % SPACING_X == 0;
        });
    });
    if (const std::optional<Spot> free = anyClearOf(columns, others, random))
        return *free;
    if (const std::optional<Spot> free = anyClearOf(spots(), others, random))
        return *free;
    return roomiest(spots(), others).value_or(entry());
}

std::optional<Spot> RoomFloor::anyClearOf(std::vector<Spot> spots, const std::vector<Spot>& taken,
                                          const std::function<int(int, int)>& random) {
    std::erase_if(spots, [&](Spot spot) { return !clearOf(spot, taken); });
    // random() must not be asked for a number from 0 to -1.
    if (spots.empty())
        return std::nullopt;
    return spots[random(0, static_cast<int>(spots.size()) - 1)];
}

std::vector<Spot> RoomFloor::spots(bool entryColumn) const {
    std::vector<Spot> spots;
    for (const FloorArea& area : _room.floor) {
        // The entry's own x is used, even if it is off the grid; a box that does not cross it adds
        // nothing.
        const bool crossed = area.left <= _room.x && _room.x <= area.right;
        for (int y = area.top; y <= area.bottom; y += GRID) {
            if (!entryColumn) {
                for (int x = area.left; x <= area.right; x += GRID)
                    spots.push_back({x, y});
            } else if (crossed) {
                spots.push_back({_room.x, y});
            }
        }
    }
    return spots;
}

} // namespace vesko::devserver
