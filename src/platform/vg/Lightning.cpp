/*
 * Draws a bolt as a random zigzag and lets branches grow from its joints, each drawn by the same
 * recursive routine as the trunk. A strike replaces all the lines, but the tree of branches under
 * the trunk outlives it, so a branch keeps its joints and its lean over several strikes while its
 * zigzag changes. Branches end by the frame clock, which is looked at during a strike.
 */
#include "platform/vg/Lightning.h"

#include "platform/core/Chance.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Number.h"

namespace vesko::vg {

namespace {

/// The sideways step from one joint to the next, at the most: a share of the segment's length, and a few pixels so
/// that a short bolt crackles too.
constexpr double STEP_SHARE = 0.9;
constexpr double STEP_PIXELS = 1.5;
constexpr double WIDEST_SWING = 0.7;
constexpr int FEWEST_BRANCH_SEGMENTS = 3;
constexpr double GENERATION_FADE = 0.6;

// A random number of 0.25 gives -most / 2, and 0.75 gives most / 2.
double eitherWay(double most) {
    return (chance().random() * 2 - 1) * most;
}

/// A random walk to the sides of the straight line, bent so that it arrives at `end`.
std::vector<Point> jaggedPath(Point start, Point end, int segments) {
    // Needs at least one segment, as it divides by the count. When both ends coincide there is no
    // sideways direction, and a zero vector avoids dividing by zero.
    const Point along = end - start;
    const double length = along.length();
    const Point across = length > 0 ? Point{-along.y, along.x} * (1 / length) : Point{};

    std::vector<double> offsets{0};
    for (int joint = 1; joint <= segments; ++joint)
        offsets.push_back(offsets.back() + eitherWay(STEP_SHARE * length / segments + STEP_PIXELS));

    std::vector<Point> path;
    for (int joint = 0; joint <= segments; ++joint) {
        const double share = static_cast<double>(joint) / segments;
        // Takes away a growing share of the final offset, so the last joint lies exactly on the
        // end. Offsets 0, 3, 4 become 0, 3 - 2 = 1 and 4 - 4 = 0.
        path.push_back(start + along * share + across * (offsets[joint] - offsets.back() * share));
    }
    return path;
}

} // namespace

void Lightning::strike(Point start, Point end) {
    clear();
    drawStroke(_trunk, start, end, std::max(_settings.segments, 1), 0);
}

void Lightning::kill() {
    // Clearing the lines alone would leave the branches in the trunk, and a later strike would
    // draw them again.
    killBranches();
    clear();
    removeFromParent();
}

void Lightning::drawStroke(Stroke& stroke, Point start, Point end, int segments, int generation) {
    const std::vector<Point> path = jaggedPath(start, end, segments);
    strokePath(path, generation);

    // Comes before the loop, so that expired branches are not drawn and a new one shows in this
    // strike. The joints of kept branches still fit the path, because a stroke has the same number
    // of segments at every strike.
    renewBranches(stroke, segments, generation);
    for (Stroke& branch : stroke.branches) {
        const Point from = path[branch.firstJoint];
        const Point reach = path[branch.lastJoint] - from;
        const Point to = from + (_branchEndsDetached ? Matrix::rotation(branch.swing).apply(reach) : reach);
        drawStroke(branch, from, to, branch.lastJoint - branch.firstJoint, generation + 1);
    }
}

void Lightning::renewBranches(Stroke& stroke, int segments, int generation) const {
    const double now = frameClock().elapsed();
    std::erase_if(stroke.branches, [now](const Stroke& branch) { return branch.diesAt <= now; });

    // With 2 branches and a decay of 0.5, the trunk may hold 2, a branch 1, and a branch of that
    // 0.
    const int most = floorToInt(_settings.maxBranches * std::pow(_settings.branchDecay, generation));
    // More than three segments are needed, so that the range for the first joint below is not
    // empty.
    if (std::ssize(stroke.branches) >= most || segments <= FEWEST_BRANCH_SEGMENTS ||
        chance().random() >= _settings.branchChance)
        return;

    Stroke& branch = stroke.branches.emplace_back();
    branch.firstJoint = chance().below(segments - FEWEST_BRANCH_SEGMENTS);
    branch.lastJoint = chance().between(branch.firstJoint + FEWEST_BRANCH_SEGMENTS, segments);
    branch.swing = eitherWay(WIDEST_SWING);
    branch.diesAt = now + std::lerp(_settings.shortestBranchLife, _settings.longestBranchLife, chance().random());
}

void Lightning::strokePath(const std::vector<Point>& path, int generation) {
    const double strength = std::pow(GENERATION_FADE, generation);
    const double thickness = _settings.thickness * strength;
    if (_fade == Fade::ByGeneration) {
        strokeLine(path, thickness, _color, strength);
        return;
    }
    for (std::size_t joint = 1; joint < path.size(); ++joint) {
        // With 5 points the four segments get 0.8, 0.6, 0.4 and 0.2 of the strength, so the last
        // one is still visible.
        const double left = 1 - static_cast<double>(joint) / static_cast<double>(path.size());
        strokeLine({path[joint - 1], path[joint]}, thickness, _color, strength * left);
    }
}

} // namespace vesko::vg
