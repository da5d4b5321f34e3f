#include "common/util/MathUtil.h"
#include "devserver/Options.h"
#include "devserver/WorldData.h"
#include "devserver/features/fashionshow/ShowRounds.h"
#include "display/DisplayConverter.h"
#include "display/EmbeddedFonts.h"
#include "display/Symbols.h"
#include "module/world/RoomArt.h"
#include "platform/bitmap/Bitmap.h"
#include "platform/gpu/Sprite.h"
#include "platform/vg/Container.h"
#include "rasteravatarmobile/avatar/NamePlate.h"
#include "support/StageTest.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <string>
#include <vector>

// Props may hide an avatar's legs and body, never its head or its name plate: for every spot of every room's floor,
// these add up what the props drawn in front of an avatar standing there cover.

namespace vesko {
namespace {

/// Parts of a standing avatar, from its feet.
struct Box {
    int left, top, right, bottom;

    int area() const { return (right - left) * (bottom - top); }
};
constexpr Box HEAD{-30, -118, 30, -60};
constexpr Box NAME_PLATE{-28, 12, 28, 28};
constexpr Box LEGS{-16, -40, 16, -4};

/// The share of a part that props may cover and the part still be seen. A name is read letter by letter, and a leg
/// across one of them makes another name of it: no prop in front touches the letters at all.
constexpr int MOST_COVERED_PERCENT = 25;
constexpr int MOST_LETTERS_COVERED = 0;

constexpr int ROOM_WIDTH = 2048;
constexpr int ROOM_HEIGHT = 768;

/// How many opaque pixels lie in any rectangle, in constant time.
class Coverage {
public:
    Coverage() : _sums(static_cast<std::size_t>((ROOM_WIDTH + 1) * (ROOM_HEIGHT + 1))) {}

    void add(const Bitmap& picture) {
        for (int y = 0; y < ROOM_HEIGHT; ++y)
            for (int x = 0; x < ROOM_WIDTH; ++x)
                if (picture.alphaAt(x, y) >= 128)
                    _opaque[index(x, y)] = true;
        for (int y = 0; y < ROOM_HEIGHT; ++y) {
            int row = 0;
            for (int x = 0; x < ROOM_WIDTH; ++x) {
                row += _opaque[index(x, y)] ? 1 : 0;
                sum(x + 1, y + 1) = sum(x + 1, y) + row;
            }
        }
    }

    /// The share of a part of an avatar standing at (x, y) that is covered, in percent.
    int percentOf(const Box& part, int x, int y) const { return coveredOf(part, x, y) * 100 / part.area(); }

    /// How many pixels of a part of an avatar standing at (x, y) are covered.
    int coveredOf(const Box& part, int x, int y) const {
        const int left = std::clamp(x + part.left, 0, ROOM_WIDTH);
        const int right = std::clamp(x + part.right, 0, ROOM_WIDTH);
        const int top = std::clamp(y + part.top, 0, ROOM_HEIGHT);
        const int bottom = std::clamp(y + part.bottom, 0, ROOM_HEIGHT);
        return sum(right, bottom) - sum(left, bottom) - sum(right, top) + sum(left, top);
    }

private:
    static std::size_t index(int x, int y) { return static_cast<std::size_t>(y * ROOM_WIDTH + x); }
    int& sum(int x, int y) { return _sums[static_cast<std::size_t>(y * (ROOM_WIDTH + 1) + x)]; }
    int sum(int x, int y) const { return _sums[static_cast<std::size_t>(y * (ROOM_WIDTH + 1) + x)]; }

    std::vector<bool> _opaque = std::vector<bool>(static_cast<std::size_t>(ROOM_WIDTH * ROOM_HEIGHT));
    std::vector<int> _sums;
};

struct Prop {
    int depth;
    Bitmap picture;
};

/// The room's props, each drawn where it stands and at its first frame, frontmost first.
std::vector<Prop> propsOf(const vg::Container& room) {
    std::vector<Prop> props;
    for (const auto& child : room.childByName<vg::Container>("objectLayer")->children()) {
        if (const auto clip = std::dynamic_pointer_cast<vg::Clip>(child))
            clip->gotoAndStop(1);
        Bitmap picture(ROOM_WIDTH, ROOM_HEIGHT);
        child->draw(picture, child->matrix());
        props.push_back({toInt(child->y()), std::move(picture)});
    }
    std::ranges::sort(props, [](const Prop& a, const Prop& b) { return a.depth > b.depth; });
    return props;
}

/// The pieces of floor of at least a few avatars' breadth, each reached from any of its spots without a step off it.
int piecesOf(const Bitmap& floor) {
    constexpr int LEAST_PIECE = 2000;
    std::vector<bool> seen(static_cast<std::size_t>(floor.width() * floor.height()));
    int pieces = 0;
    for (int start = 0; start < floor.width() * floor.height(); ++start) {
        if (seen[start] || floor.alphaAt(start % floor.width(), start / floor.width()) == 0)
            continue;
        int size = 0;
        std::deque<int> queue{start};
        seen[start] = true;
        while (!queue.empty()) {
            const int at = queue.front();
            queue.pop_front();
            ++size;
            const int x = at % floor.width();
            const int y = at / floor.width();
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int nx = x + dx;
                const int ny = y + dy;
                const int next = ny * floor.width() + nx;
                if (nx >= 0 && ny >= 0 && nx < floor.width() && ny < floor.height() && !seen[next] &&
                    floor.alphaAt(nx, ny) > 0) {
                    seen[next] = true;
                    queue.push_back(next);
                }
            }
        }
        pieces += size >= LEAST_PIECE ? 1 : 0;
    }
    return pieces;
}

/// The floor of a room as the client reads it.
Bitmap floorOf(const RoomArt& art) {
    const auto symbol = makeSymbol<vg::Container>(art.symbol);
    return DisplayConverter::generateBitmapFromNativeSprite(*symbol->childByName("eventLayer"));
}

bool isFloor(const Bitmap& floor, int x, int y) {
    return x >= 0 && y >= 0 && x < floor.width() && y < floor.height() && floor.alphaAt(x, y) > 0;
}

class RoomSight : public StageTest {
protected:
    /// Where the letters of a name lie, from the feet, drawn with their outline as the client draws them: around the
    /// names of the stand-in's players that fit on the plate's patch.
    static Box lettersOfNames() {
        registerEmbeddedFont("ArialBMF");
        constexpr int FEET_X = 300;
        constexpr int FEET_Y = 100;
        const IntRect around{0, 0, 2 * FEET_X, 2 * FEET_Y};
        const auto drawn = [&around](std::string_view name, bool patch) {
            const auto avatar = stage().addNew<Sprite>();
            avatar->setPosition(FEET_X, FEET_Y);
            NamePlate plate;
            plate.show(*avatar, name);
            plate.setShadowVisible(patch);
            plate.setLabelVisible(!patch);
            const IntRect ink = inkedArea(picture(), around);
            stage().removeChild(avatar);
            return ink;
        };
        const IntRect patch = drawn("", true);
        std::optional<IntRect> letters;
        for (const auto& [name, account] : devserver::WorldData(devserver::Options().dataFile).accounts) {
            const IntRect ink = drawn(name, false);
            if (ink.width > patch.width)
                continue;
            letters = letters ? letters->united(ink) : ink;
        }
        EXPECT_TRUE(letters);
        return letters ? Box{letters->x - FEET_X, letters->y - FEET_Y, letters->right() - FEET_X,
                             letters->bottom() - FEET_Y}
                       : NAME_PLATE;
    }
};

TEST_F(RoomSight, NoPropCoversTheHeadOrTheNamePlateOfAnyoneOnTheFloor) {
    const struct {
        std::string_view room;
        int floors;
        bool hasCover;
    } cases[] = {
        {"Zov Ererod Ade", 1, true},
        {"Uptown", 1, true},
        // The judge's floor, the lounge and the catwalk.
        {"Raz Uruvo Vodider Iviv 1", 3, false},
    };
    const Box letters = lettersOfNames();
    for (const auto& [room, floors, hasCover] : cases) {
        SCOPED_TRACE(room);
        const auto art = makeSymbol<vg::Container>(RoomArt::of(room)->symbol);
        const Bitmap floor = DisplayConverter::generateBitmapFromNativeSprite(*art->childByName("eventLayer"));
        ASSERT_LE(floor.width(), ROOM_WIDTH);
        ASSERT_LE(floor.height(), ROOM_HEIGHT);

        const std::vector<Prop> props = propsOf(*art);
        Coverage inFront;
        std::size_t nextProp = 0;
        int spots = 0;
        int hidden = 0;
        int legsHidden = 0;
        int named = 0;
        std::string someHidden;
        // From the front backwards, so that a prop joins what is in front as soon as the spot lies behind it. A prop
        // at the depth of the feet may be drawn either way, and is taken to be in front.
        for (int y = floor.height() - 1; y >= 0; --y) {
            while (nextProp < props.size() && props[nextProp].depth >= y)
                inFront.add(props[nextProp++].picture);
            for (int x = 0; x < floor.width(); ++x) {
                if (floor.alphaAt(x, y) == 0)
                    continue;
                ++spots;
                const int head = inFront.percentOf(HEAD, x, y);
                const int plate = inFront.percentOf(NAME_PLATE, x, y);
                const int name = inFront.coveredOf(letters, x, y);
                if (head > MOST_COVERED_PERCENT || plate > MOST_COVERED_PERCENT || name > MOST_LETTERS_COVERED) {
                    // Spots on a coarse grid, so that the message tells where the faults lie.
                    ++hidden;
                    if (x % 32 == 0 && y % 8 == 0 && named++ < 40)
                        someHidden += fmt::format(" ({}, {}): head {}%, name plate {}%, {} pixels of the letters;", x,
                                                  y, head, plate, name);
                }
                legsHidden += inFront.percentOf(LEGS, x, y) >= 50 ? 1 : 0;
            }
        }
        EXPECT_GT(spots, 10000);
        EXPECT_EQ(hidden, 0) << "among them" << someHidden;
        EXPECT_EQ(piecesOf(floor), floors);
        // Walking behind things is still part of the room.
        EXPECT_EQ(legsHidden > 0, hasCover);
    }
}

TEST_F(RoomSight, TheStandInPutsPlayersOnlyOnTheFloor) {
    // Where the stand-in places arrivals and sends its residents, everyone can be seen, as the test above shows of
    // every spot of the floor.
    constexpr int GRID = 5;
    const devserver::WorldData world(devserver::Options().dataFile);
    int rooms = 0;
    for (const auto& [name, room] : world.rooms) {
        const auto art = RoomArt::of(name);
        if (!art)
            continue;
        SCOPED_TRACE(name);
        ++rooms;
        const Bitmap floor = floorOf(*art);
        const auto onFloor = [&floor](int x, int y) { return isFloor(floor, x, y); };
        EXPECT_TRUE(onFloor(room.x, room.y)) << "the entry at " << room.x << ", " << room.y;
        for (const devserver::FloorArea& area : room.floor) {
            for (int y = area.top; y <= area.bottom; y += std::max(1, std::min(GRID, area.bottom - y)))
                for (int x = area.left; x <= area.right; x += std::max(1, std::min(GRID, area.right - x)))
                    EXPECT_TRUE(onFloor(x, y)) << "the spot " << x << ", " << y;
        }
    }
    EXPECT_GE(rooms, 2);
}

TEST_F(RoomSight, FromWhereAClientArrivesAWalkToEitherSideGoesSomeWay) {
    // A client stands at x 500, at the front or the back of the stand-in's column there. A prop just beside those spots
    // would stop a newcomer's first walks dead: along the floor either way, or across it.
    constexpr double REACH = 200;
    constexpr double LEAST_WALK = 60;
    const devserver::WorldData world(devserver::Options().dataFile);
    int columns = 0;
    for (const auto& [name, room] : world.rooms) {
        const auto art = RoomArt::of(name);
        const auto column = std::ranges::find_if(room.floor, [&room](const devserver::FloorArea& area) {
            return area.left == room.x && area.right == room.x;
        });
        if (!art || column == room.floor.end())
            continue;
        SCOPED_TRACE(name);
        ++columns;
        const Bitmap floor = floorOf(*art);
        for (const int depth : {column->top, column->bottom}) {
            const Point from{static_cast<double>(room.x), static_cast<double>(depth)};
            const double across = depth == column->top ? REACH / 2 : -REACH / 2;
            for (const auto& [dx, dy] : {std::pair{-REACH, 0.0}, {REACH, 0.0}, {-REACH, across}, {REACH, across}}) {
                const Point end = MathUtil::findLastIntersectionBitmap(from.x, from.y, from.x + dx, from.y + dy, floor);
                EXPECT_GE(std::hypot(end.x - from.x, end.y - from.y), LEAST_WALK)
                    << "from " << from.x << ", " << from.y << " towards " << from.x + dx << ", " << from.y + dy
                    << " the walk ends at " << end.x << ", " << end.y;
            }
        }
    }
    EXPECT_GE(columns, 2);
}

TEST_F(RoomSight, FromWhereClientsArriveEveryPartOfTheFloorIsThreeWalksAway) {
    // A child taps where it wants to go, and taps again from wherever the walk ended. A prop that walls the floor off,
    // or a gap between two props that only a careful tap gets through, leaves the rest of the room out of reach.
    constexpr int MOST_WALKS = 3;
    /// Between the spots of the floor that a walk must reach.
    constexpr int GRID = 8;
    /// Around a spot where a walk may turn, so that a passage narrower than twice this takes a careful aim. Such spots
    /// are taken from a coarser grid, which keeps the count of walks down.
    constexpr int CLEARANCE = 16;
    const devserver::WorldData world(devserver::Options().dataFile);
    std::vector<devserver::RoomInfo> rooms;
    for (const auto& [name, room] : world.rooms)
        rooms.push_back(room);
    const std::string show = "Raz Uruvo Vodider Iviv 1";
    // The show puts the host on the platform and those who are out in the lounge, each a floor of its own.
    rooms.push_back({show, 0, 0, devserver::ShowRounds::places()});
    int checked = 0;
    for (const devserver::RoomInfo& room : rooms) {
        const auto art = RoomArt::of(room.name);
        if (!art)
            continue;
        SCOPED_TRACE(room.name);
        ++checked;
        const Bitmap floor = floorOf(*art);
        const auto onFloor = [&floor](int x, int y) { return isFloor(floor, x, y); };

        // Where a client is put: in the entry's column, or in the show wherever the show takes its players.
        std::vector<Point> stood;
        for (const devserver::FloorArea& area : room.floor) {
            if (room.name != show && (area.left != room.x || area.right != room.x))
                continue;
            for (const int x : {area.left, area.right})
                for (const int y : {area.top, area.bottom})
                    stood.push_back({static_cast<double>(x), static_cast<double>(y)});
        }
        ASSERT_FALSE(stood.empty());

        struct Target {
            Point at;
            bool roomy;
            bool reached = false;
        };
        std::vector<Target> targets;
        for (int y = GRID / 2; y < floor.height(); y += GRID) {
            for (int x = GRID / 2; x < floor.width(); x += GRID) {
                if (!onFloor(x, y))
                    continue;
                bool roomy = x % CLEARANCE == GRID / 2 && y % CLEARANCE == GRID / 2;
                for (const int dx : {-CLEARANCE, 0, CLEARANCE})
                    for (const int dy : {-CLEARANCE, 0, CLEARANCE})
                        roomy = roomy && onFloor(x + dx, y + dy);
                targets.push_back({{static_cast<double>(x), static_cast<double>(y)}, roomy});
            }
        }
        ASSERT_GT(targets.size(), 100u);

        for (int walk = 1; walk <= MOST_WALKS; ++walk) {
            std::vector<Point> ends;
            for (Target& target : targets) {
                if (target.reached)
                    continue;
                // The nearest first, which are the likeliest to see the spot.
                std::ranges::sort(stood, {}, [&target](Point from) { return distance(from, target.at); });
                for (const Point from : stood) {
                    const MathUtil::BitmapWalk way =
                        MathUtil::walkOverBitmap(from.x, from.y, target.at.x, target.at.y, floor);
                    if (!way.stopped) {
                        target.reached = true;
                        if (target.roomy)
                            ends.push_back(way.end);
                        break;
                    }
                }
            }
            stood.insert(stood.end(), ends.begin(), ends.end());
        }
        std::string unreached;
        int missed = 0;
        for (const Target& target : targets) {
            if (!target.reached && missed++ < 8)
                unreached += fmt::format(" ({}, {})", target.at.x, target.at.y);
        }
        EXPECT_EQ(missed, 0) << "of " << targets.size() << " spots of the floor, among them" << unreached;
    }
    EXPECT_EQ(checked, 3);
}

} // namespace
} // namespace vesko
