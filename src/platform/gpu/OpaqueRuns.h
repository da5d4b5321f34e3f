#pragma once

#include "platform/core/Geometry.h"

#include <cstdint>
#include <vector>

namespace vesko {

class Bitmap;

/// Where a bitmap's pixels are wholly opaque, kept as the runs of opaque pixels of each row, so that whether a
/// rectangle of it is opaque throughout takes a look at each of its rows.
class OpaqueRuns {
public:
    explicit OpaqueRuns(const Bitmap& bitmap);

    /// Every pixel of `area` lies inside the bitmap and is opaque. An empty area is not.
    bool covers(const IntRect& area) const;

private:
    int _width;
    /// Where each row's runs begin in `_edges`, and where the last one ends.
    std::vector<std::uint32_t> _rows;
    /// The first pixel of a run and the first one after it, in turn.
    std::vector<int> _edges;
};

} // namespace vesko
