/*
 * Keeps temporary pictures by item name, each with its own timer.
 */
#include "rasteravatarmobile/avatar/SwapBitmaps.h"

#include "platform/core/Timers.h"

namespace vesko {

Sheet SwapBitmaps::find(std::string_view name) const {
    const auto found = _byName.find(name);
    return found == _byName.end() ? nullptr : found->second.picture;
}

// The first picture for a name wins. When its time is up the entry stays, and `find` still returns
// it until `remove` or `clear` is called.
bool SwapBitmaps::add(std::string_view name, Sheet picture, int seconds, std::function<void()> onTimeUp) {
    if (_byName.contains(name))
        return false;
    _byName.emplace(name, Swap{std::move(picture), timers().after(this, seconds * 1000.0, std::move(onTimeUp))});
    return true;
}

void SwapBitmaps::remove(std::string_view name) {
    if (const auto found = _byName.find(name); found != _byName.end()) {
        found->second.timer.cancel();
        _byName.erase(found);
    }
}

void SwapBitmaps::clear() {
    // Stops the timers first, so no `onTimeUp` follows for a dropped picture.
    cancelPending();
    _byName.clear();
}

} // namespace vesko
