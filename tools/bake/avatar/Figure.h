#pragma once

#include "bake/avatar/Drawing.h"
#include "bake/avatar/Wardrobe.h"

namespace vesko::bake::avatar {

/// A drawing as one of an avatar's items.
struct Garment {
    const ItemType* type;
    Drawing drawing;
    /// The body whose limbs pass in front of it; none for what is worn on the head or behind the body.
    std::shared_ptr<const Drawing> body;

    void paint(cairo_t* cr, const std::string& layer, const Pose& pose) const {
        // Parts in other layers are the same in every pose, so they must not have holes for the limbs of one.
        drawing.paint(cr, layer, pose, layer == type->layer ? body.get() : nullptr);
    }
};

/// A child of one gender, skin tone and eye type, on whom drawings are fitted.
class Figure {
public:
    /// "uni" items are fitted on the boy, whose body is the same as the girl's.
    Figure(const Wardrobe& wardrobe, std::string_view gender, const Shades& skin, int eyeType);

    /// One of the parts that every avatar has, by its type code.
    Garment basePart(std::string_view code) const;
    Garment fit(const Item& item, std::size_t look = 0) const;

private:
    Drawing draw(const std::filesystem::path& file, const ItemType& type, Colors colors) const;

    const Wardrobe& _wardrobe;
    Shades _skin;
    std::string _shapes;
    std::shared_ptr<const Drawing> _body;
};

} // namespace vesko::bake::avatar
