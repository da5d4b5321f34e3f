#pragma once

#include "platform/bitmap/Bitmap.h"
#include "platform/vg/Paint.h"

#include <cairo.h>

namespace vesko::vg {

/// A Cairo context that draws into a bitmap with a paint's transform and blend mode. For `.cpp` files of the platform
/// and the tools only.
class Canvas {
public:
    explicit Canvas(Bitmap& target, const Paint& paint = {});
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas();

    cairo_t* context() const { return _context; }
    /// Both take the paint's alpha into account.
    void setColor(std::uint32_t rgb, double alpha = 1);
    void drawBitmap(const Bitmap& source, double x, double y);

private:
    cairo_t* _context;
    double _alpha;
};

} // namespace vesko::vg
