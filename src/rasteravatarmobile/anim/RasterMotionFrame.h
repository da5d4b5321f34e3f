#pragma once

#include "rasteravatarmobile/anim/Motion.h"

namespace vesko {

/// One frame of the motion that is playing, with its delay converted and the motion's hidden types added.
struct RasterMotionFrame {
    /// No sheet is this long, so a type that is sent to this cell shows nothing.
    static constexpr int HIDDEN_CELL = 99;

    /// Ticks below 30, milliseconds from there on.
    int delay = 0;
    int ms = 0;
    /// That of the frame's last set.
    std::optional<bool> allowIntercept;
    /// The frame's own sets, then one for each hidden type.
    std::vector<MotionSet> sets;

    int setNum() const { return static_cast<int>(sets.size()); }
    /// Whether the frame has had its time after being shown for `ticks` ticks of `tickMilliseconds` each.
    bool isOver(int ticks, int tickMilliseconds) const;

    /// Takes the sets of a `frame` element, and nothing else of it.
    void parseXML(pugi::xml_node frame);

    static std::vector<RasterMotionFrame> framesOf(const Motion& motion);
};

} // namespace vesko
