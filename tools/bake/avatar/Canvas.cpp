/*
 * Runs a painter on a Cairo surface laid over a Bitmap's own memory. Cutout::of uses this to paint
 * the whole avatar space and then trims it to the pixels that were painted.
 */
#include "bake/avatar/Canvas.h"

#include "bake/avatar/Source.h"

#include <memory>

namespace vesko::bake::avatar {

Bitmap render(int width, int height, double scale, double centreX, double centreY, const Painter& paint) {
    Bitmap picture(width, height);
    auto* pixels = reinterpret_cast<unsigned char*>(picture.editPremultiplied().data());
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, width, height, width * 4),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(surface.get()), cairo_destroy);

    // Cairo applies these to a point from last to first: with width 112, scale 2 and centreX 0, x
    // = 10 lands at 10 * 2 + 56 = 76.
    cairo_translate(cr.get(), width / 2.0, height / 2.0);
    cairo_scale(cr.get(), scale, scale);
    cairo_translate(cr.get(), -centreX, -centreY);
    paint(cr.get());
    cairo_surface_flush(surface.get());
    return picture;
}

Cutout Cutout::of(const Painter& paint) {
    constexpr IntRect SPACE = AVATAR_SPACE;
    const Bitmap whole =
        render(SPACE.width, SPACE.height, 1, SPACE.x + SPACE.width / 2.0, SPACE.y + SPACE.height / 2.0, paint);
    const IntRect used = whole.opaqueBounds();
    if (used.empty()) {
        return {};
    }
    // Paint on the outermost pixels may go on beyond them, so touching the border counts as
    // reaching out.
    if (used.x == 0 || used.y == 0 || used.right() == SPACE.width || used.bottom() == SPACE.height) {
        throw BakeError("the drawing reaches out of the space that an avatar has");
    }
    // Pixel (10, 20) is the avatar point (-54, -148).
    return {whole.cropped(used), {used.x + SPACE.x, used.y + SPACE.y, used.width, used.height}};
}

} // namespace vesko::bake::avatar
