#pragma once

#include "bake/avatar/Canvas.h"
#include "bake/avatar/Figure.h"

namespace vesko::bake::avatar {

/// Garments put together as the client would, but painted at any size: for previews and portraits.
class Look {
public:
    explicit Look(const Wardrobe& wardrobe) : _wardrobe(wardrobe) {}

    /// A whole avatar: the base parts and the named items.
    static Look dressed(const Wardrobe& wardrobe, const Figure& figure, const std::vector<std::string>& items);

    void add(Garment garment) { _garments.push_back(std::move(garment)); }

    Painter in(std::string_view poseName) const;

    /// A picture of that size, filled as far as a margin and `maxScale` allow.
    Bitmap fitted(std::string_view poseName, int width, int height, double maxScale) const;

private:
    void paint(cairo_t* cr, const Pose& pose) const;

    const Wardrobe& _wardrobe;
    std::vector<Garment> _garments;
    std::vector<std::string> _erased;
};

} // namespace vesko::bake::avatar
