#pragma once

#include "devserver/Walk.h"
#include "devserver/WorldData.h"

#include <functional>
#include <optional>

namespace vesko::devserver {

/// Where avatars stand in a room: far enough apart that none of them, nor its name plate, is hidden by another.
///
/// A client puts its own avatar at the entry's x on arrival, whatever it is told, and at the depth it is told, so the
/// entry's column is kept for clients: scripted players are put, and stroll, clear of it. The floor boxes that cross
/// that column give the depths where a client can stand.
class RoomFloor {
public:
    /// Wider than an avatar and most name plates.
    static constexpr int SPACING_X = 140;
    /// Taller than an avatar: one standing this far in front of another no longer covers its name plate.
    static constexpr int SPACING_Y = 170;

    explicit RoomFloor(const RoomInfo& room) : _room(room) {}

    /// Neither of two avatars standing there covers the other or its name plate: they are SPACING_X apart across, or
    /// SPACING_Y in depth.
    static bool apart(Spot one, Spot other);

    /// For a client, the frontmost spot of the entry's column that is clear of the others, and on a full column the one
    /// farthest from the nearest of them; without a column, the entry. For a scripted player, the spot of the floor
    /// nearest the entry that is clear of the others and of the entry; on a full floor, the spot farthest from the
    /// nearest of them.
    Spot arrival(const std::vector<Spot>& others, bool scripted) const;
    /// A spot of the floor, chosen at random, that a straight walk from `from` reaches over the floor and that is clear
    /// of everyone and of the entry; none when there is no such spot. `random` gives a number from its first argument
    /// to its second, both included.
    std::optional<Spot> freeSpot(Spot from, const std::vector<Spot>& others,
                                 const std::function<int(int, int)>& random) const;
    /// Every point of the straight line from `from` to `to` lies on the floor. A client walks another player only as
    /// far as its room's floor goes, so a walk across a hole would end at the hole's edge.
    bool reaches(Spot from, Spot to) const;
    /// A spot of the floor, chosen at random, that is clear of the others, whether or not it crowds the entry; on a
    /// full floor, the spot farthest from the nearest of them. Spots an avatar's width apart from the floor's left edge
    /// come first, so that as many fit as can.
    Spot clearSpot(const std::vector<Spot>& others, const std::function<int(int, int)>& random) const;

    /// On its way, the walk comes nearer to nobody whom it is not apart from, as everyone walks on from where the walk
    /// starts: it passes nobody and walks onto nobody. One who stands still is a walk from a spot to itself.
    static bool passesNobody(const Walk& walk, const std::vector<Walk>& others);
    /// The spots of the floor, nearest first, that are clear of where the others stand or walk to, and that a walk
    /// from `from` at `start` reaches over the floor, passing nobody.
    std::vector<Spot> freeWalks(Spot from, double start, const std::vector<Walk>& others) const;
    /// Of the spots of the floor that a walk from `from` at `start` reaches, passing nobody, the one farthest from the
    /// nearest of where the others stand or walk to, when that is farther than `from`; none otherwise.
    std::optional<Spot> roomiestWalk(Spot from, double start, const std::vector<Walk>& others) const;

private:
    Spot entry() const { return {_room.x, _room.y}; }
    /// None when there is none.
    static std::optional<Spot> anyClearOf(std::vector<Spot> spots, const std::vector<Spot>& taken,
                                          const std::function<int(int, int)>& random);
    /// A walk from `from` to `to` at `start` reaches over the floor, passing nobody.
    bool walksClear(Spot from, Spot to, double start, const std::vector<Walk>& others) const;
    /// The floor, sampled on a grid; only the entry's column of it, when asked.
    std::vector<Spot> spots(bool entryColumn = false) const;

    const RoomInfo& _room;
};

} // namespace vesko::devserver
