#include "platform/gpu/OpaqueRuns.h"

#include "platform/bitmap/Bitmap.h"

#include <algorithm>
#include <span>

namespace vesko {

namespace {

constexpr std::uint32_t OPAQUE = 0xFF000000;

} // namespace

OpaqueRuns::OpaqueRuns(const Bitmap& bitmap) : _width(bitmap.width()) {
    const auto all = bitmap.premultiplied();
    _rows.reserve(static_cast<std::size_t>(bitmap.height()) + 1);
    for (int y = 0; y < bitmap.height(); ++y) {
        _rows.push_back(static_cast<std::uint32_t>(_edges.size()));
        const auto row = all.subspan(static_cast<std::size_t>(y) * _width, _width);
        bool inside = false;
        for (int x = 0; x < _width; ++x) {
            if (((row[x] & OPAQUE) == OPAQUE) != inside) {
                _edges.push_back(x);
                inside = !inside;
            }
        }
        if (inside)
            _edges.push_back(_width);
    }
    _rows.push_back(static_cast<std::uint32_t>(_edges.size()));
}

bool OpaqueRuns::covers(const IntRect& area) const {
    if (area.empty() || area.x < 0 || area.y < 0 || area.right() > _width ||
        area.bottom() >= static_cast<int>(_rows.size()))
        return false;
    for (int y = area.y; y < area.bottom(); ++y) {
        const std::span<const int> edges(_edges.data() + _rows[y], _rows[y + 1] - _rows[y]);
        // The first edge after the area's left one is the end of the run that holds it, if any does: a run's end
        // stands at an odd place.
        const auto after = std::ranges::upper_bound(edges, area.x);
        if (after == edges.end() || (after - edges.begin()) % 2 == 0 || *after < area.right())
            return false;
    }
    return true;
}

} // namespace vesko
