/*
 * Keeps the current look of each costume type and moves it on, wrapping at a limit or jumping to a
 * value that a preset has left for the next step.
 */
#include "rasteravatarmobile/anim/FrameOffsets.h"

#include "platform/core/Number.h"

#include <utility>

namespace vesko {

int FrameOffset::row() const {
    // Offset 12 and current 24 give row 2; the test avoids dividing by zero.
    return offset == 0 ? 0 : toInt(static_cast<double>(current) / offset);
}

std::optional<FrameOffset> FrameOffsets::find(std::string_view type) const {
    const auto found = _byType.find(type);
    if (found == _byType.end())
        return std::nullopt;
    return found->second;
}

void FrameOffsets::step(const std::string& type, int increase, int limit) {
    // A first step lands on `increase` itself. With increase 10 and limit 30, current runs 10, 20,
    // 0.
    const auto [place, isFirst] = _byType.try_emplace(type, FrameOffset{increase, increase, limit});
    int& current = place->second.current;
    if (!isFirst) {
        current = toInt(static_cast<double>(current) + increase);
        if (limit >= 0 && current >= limit)
            current = 0;
    }
    // The pending value is used up by the next step of any type.
    if (_nextCircularFrame != NONE)
        current = std::exchange(_nextCircularFrame, NONE);
}

void FrameOffsets::preset(const FrameOffsetPreset& preset) {
    const FrameOffset first{preset.frameoffsetincrease, preset.frame, preset.totalframemax};
    // A type already known keeps its offset and max; only `current` changes.
    _byType.try_emplace(preset.type, first).first->second.current = preset.frame;
    _nextCircularFrame = preset.nextOffset;
}

} // namespace vesko
