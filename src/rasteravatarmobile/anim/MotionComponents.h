/*
 * Value types for putting a motion together in code: layers are gathered into frames, and frames
 * into a sequence. The sequence keeps an overload flag and copies it to a frame that is added
 * singly, and to its whole list when the flag is set.
 */
#pragma once

#include "platform/core/Chance.h"

#include <memory>
#include <string>
#include <vector>

namespace vesko {

/// Places the items of one type directly; see `RasterContainer::setBounds`.
struct RasterMotionDLayer {
    std::string type = "COST";
    // Drawn anew for each layer that is built without a position, so two default layers rarely lie
    // in the same place.
    double x = chance().below(100);
    double y = chance().below(80);
    double frame = -1;
};

struct RasterMotionDFrame {
    double delay = 0;
    std::vector<RasterMotionDLayer> order;
    bool overload = false;

    void addLayer(RasterMotionDLayer layer) { order.push_back(std::move(layer)); }
    int totalFrames() const { return static_cast<int>(order.size()); }
    RasterMotionDFrame& clone() { return *this; }
};

/// A motion that is put together in code rather than read from a file.
class RasterMotionDSequence {
public:
    using Frames = std::vector<std::shared_ptr<RasterMotionDFrame>>;

    std::string type;

    const Frames& sequence() const { return _sequence; }
    void setSequence(Frames frames) { _sequence = std::move(frames); }
    void sequencePush(Frames frames) { setSequence(std::move(frames)); }

    // The frame is shared with the caller, so the flag changes there too. It must not be null.
    void addFrame(std::shared_ptr<RasterMotionDFrame> frame) {
        frame->overload = _overload;
        _sequence.push_back(std::move(frame));
    }

    bool overload() const { return _overload; }
    void setOverload(bool overload) {
        _overload = overload;
        for (const auto& frame : _sequence)
            frame->overload = overload;
    }

    RasterMotionDSequence& clone() { return *this; }

private:
    Frames _sequence;
    bool _overload = false;
};

} // namespace vesko
