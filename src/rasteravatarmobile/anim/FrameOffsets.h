#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vesko {

/// Where a costume with several looks, one row of cells each, stands at present.
struct FrameOffset {
    /// Cells from one look to the next.
    int offset = 0;
    int current = 0;
    int max = 0;

    int row() const;
    bool operator==(const FrameOffset&) const = default;
};

/// Puts a costume on a chosen look as a motion starts.
struct FrameOffsetPreset {
    std::string type;
    int frame = 0;
    int totalframemax = 0;
    int frameoffsetincrease = 0;
    /// Taken by the next step instead of its own result; -1 for none.
    int nextOffset = -1;
};

/// The frame offsets of one avatar, by item type.
class FrameOffsets {
public:
    std::optional<FrameOffset> find(std::string_view type) const;
    /// 0 for a type that has never stepped.
    int current(std::string_view type) const { return find(type).value_or(FrameOffset{}).current; }

    /// Moves on by `increase`, and back to 0 on reaching a `limit` that is not negative.
    void step(const std::string& type, int increase, int limit);
    void preset(const FrameOffsetPreset& preset);
    void clear() { _byType.clear(); }

private:
    static constexpr int NONE = -1;

    std::map<std::string, FrameOffset, std::less<>> _byType;
    int _nextCircularFrame = NONE;
};

} // namespace vesko
