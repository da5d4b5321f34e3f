#pragma once

#include <cstdint>
#include <utility>

namespace vesko {

/// Counts the changes to what can be seen. Every setter of a display object, a texture or a native field that changes
/// how it is drawn moves the count, so a window whose count has not moved since its last frame need not draw again.
///
/// It counts over the whole process, as `Counted` does: a change that nobody sees only costs one frame.
class DrawnChanges {
public:
    static std::uint64_t count() { return _count; }
    static void note() { ++_count; }

private:
    static inline std::uint64_t _count = 0;
};

/// Sets `field` and notes the change, if it is one. True when it was.
template <class Value, class Given>
bool changeTo(Value& field, Given&& value) {
    if (field == value)
        return false;
    field = std::forward<Given>(value);
    DrawnChanges::note();
    return true;
}

} // namespace vesko
