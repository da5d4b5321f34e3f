/*
 * Stacks garments into one picture, layer by layer and, within a layer, in the order in which they
 * were added. A look is filled first; a pose is then chosen by wrapping the painting in a
 * function, which serves both to measure the picture and to render it.
 */
#include "bake/avatar/Look.h"

#include "bake/avatar/Source.h"

#include <algorithm>

namespace vesko::bake::avatar {

namespace {

constexpr int MARGIN = 2;

} // namespace

Look Look::dressed(const Wardrobe& wardrobe, const Figure& figure, const std::vector<std::string>& items) {
    Look look(wardrobe);
    for (const ItemType& type : wardrobe.types()) {
        if (type.source.attribute("drawing")) {
            look.add(figure.basePart(type.code));
        }
    }
    for (const std::string& name : items) {
        const Item& item = wardrobe.item(name);
        look.add(figure.fit(item));
        // Layers that an item erases are skipped for the whole look, base parts and other items
        // included.
        std::ranges::copy(item.erase, std::back_inserter(look._erased));
    }
    return look;
}

Painter Look::in(std::string_view poseName) const {
    // The painter holds this look and the rig's pose by reference, so both must outlive it.
    return [this, &pose = _wardrobe.rig().pose(poseName)](cairo_t* cr) { paint(cr, pose); };
}

Bitmap Look::fitted(std::string_view poseName, int width, int height, double maxScale) const {
    const IntRect area = Cutout::of(in(poseName)).area;
    // For a 64 by 64 picture and an area of 100 by 160, the limits are 0.6 and 0.375, so the
    // height decides unless `maxScale` is smaller still.
    const double scale =
        std::min({maxScale, (width - 2.0 * MARGIN) / area.width, (height - 2.0 * MARGIN) / area.height});
    return render(width, height, scale, area.x + area.width / 2.0, area.y + area.height / 2.0, in(poseName));
}

void Look::paint(cairo_t* cr, const Pose& pose) const {
    for (const std::string& layer : _wardrobe.layers()) {
        if (contains(_erased, layer)) {
            continue;
        }
        for (const Garment& garment : _garments) {
            if (!contains(garment.drawing.layers(), layer)) {
                continue;
            }
            // A group of its own, since a garment erases where limbs cross it.
            cairo_push_group(cr);
            if (layer == garment.type->layer) {
                garment.paint(cr, layer, pose);
            } else {
                if (garment.type->onHead) {
                    cairo_translate(cr, pose.headX, pose.headY);
                }
                garment.paint(cr, layer, _wardrobe.rig().poses().front());
            }
            cairo_pop_group_to_source(cr);
            cairo_paint(cr);
        }
    }
}

} // namespace vesko::bake::avatar
