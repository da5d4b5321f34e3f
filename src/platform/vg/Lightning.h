#pragma once

#include "platform/vg/Drawing.h"

namespace vesko::vg {

/// A jagged bolt between two points, with branches that come and go. The pointer passes through it.
class Lightning final : public Drawing {
public:
    enum class Fade {
        TowardsTip,
        /// The bolt is at full strength, and each generation of branches is fainter.
        ByGeneration,
    };

    struct Settings {
        double thickness = 2;
        int segments = 40;
        /// Of growing a branch, at each strike.
        double branchChance = 0.3;
        int maxBranches = 2;
        /// What is left of `maxBranches` in the next generation.
        double branchDecay = 0.5;
        /// In seconds of the frame clock.
        double shortestBranchLife = 0.1;
        double longestBranchLife = 1;
    };

    Lightning(std::uint32_t color, const Settings& settings) : _color(color), _settings(settings) {}

    /// Draws the bolt anew, in a different shape each time.
    void strike(Point start, Point end);

    std::uint32_t color() const { return _color; }
    /// These three show from the next strike on.
    void setColor(std::uint32_t color) { _color = color; }
    void setFade(Fade fade) { _fade = fade; }
    /// Branches end in the air instead of returning to the bolt.
    void setBranchEndsDetached(bool detached) { _branchEndsDetached = detached; }
    Fade fade() const { return _fade; }

    void killBranches() { _trunk.branches.clear(); }
    /// Takes the bolt off the display.
    void kill();

    bool covers(Point) const override { return false; }

private:
    struct Stroke {
        /// The joints of the parent's path at which it starts and ends.
        int firstJoint = 0;
        int lastJoint = 0;
        /// How far a detached end swings away from the parent, in radians.
        double swing = 0;
        double diesAt = 0;
        std::vector<Stroke> branches;
    };

    void drawStroke(Stroke& stroke, Point start, Point end, int segments, int generation);
    void renewBranches(Stroke& stroke, int segments, int generation) const;
    void strokePath(const std::vector<Point>& path, int generation);

    std::uint32_t _color;
    Settings _settings;
    Fade _fade = Fade::TowardsTip;
    bool _branchEndsDetached = true;
    Stroke _trunk;
};

} // namespace vesko::vg
