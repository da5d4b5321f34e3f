#include "rasteravatarmobile/anim/RasterMotionFrame.h"

#include <pugixml.hpp>

namespace vesko {
namespace {

/// From here on a written delay is a time, which the motion files count in steps of 40 ms.
constexpr int FIRST_CONVERTED_DELAY = 100;
constexpr int MILLISECONDS_PER_STEP = 40;
/// From here on a delay, converted or not, is played as milliseconds.
constexpr int FIRST_MILLISECOND_DELAY = 30;

} // namespace

bool RasterMotionFrame::isOver(int ticks, int tickMilliseconds) const {
    return delay < FIRST_MILLISECOND_DELAY ? ticks >= delay : 1LL * ticks * tickMilliseconds >= delay;
}

void RasterMotionFrame::parseXML(pugi::xml_node frame) {
    sets = MotionFrame::read(frame).sets;
}

std::vector<RasterMotionFrame> RasterMotionFrame::framesOf(const Motion& motion) {
    std::vector<RasterMotionFrame> frames;
    for (const MotionFrame& written : motion.frames) {
        RasterMotionFrame& frame = frames.emplace_back();
        frame.delay = written.delay < FIRST_CONVERTED_DELAY ? written.delay : written.delay / MILLISECONDS_PER_STEP;
        frame.ms = written.ms;
        frame.sets = written.sets;
        if (!written.sets.empty())
            frame.allowIntercept = written.sets.back().allowIntercept;

        for (const std::string& type : motion.hide) {
            MotionSet& hiding = frame.sets.emplace_back();
            hiding.name = type;
            hiding.sprite = HIDDEN_CELL;
            hiding.y = 0;
        }
    }
    return frames;
}

} // namespace vesko
