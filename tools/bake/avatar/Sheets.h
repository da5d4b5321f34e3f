#pragma once

#include "bake/avatar/Canvas.h"
#include "bake/avatar/Figure.h"

namespace vesko::bake::avatar {

/// How the client finds its way in a sheet.
struct SheetLayout {
    struct ExtraCell {
        int cell;
        std::string layer;
    };

    /// The place and size of a cell, in avatar coordinates.
    IntRect cell;
    int columns = 0;
    int rows = 1;
    /// By frame number. The frames of a further row follow those of the first.
    std::vector<int> cellOfFrame;
    /// Cells that are drawn at other layers, whatever the pose.
    std::vector<ExtraCell> extras;
};

/// Sprite sheets of one garment in several variants, all with one layout. Poses that look alike share a cell.
class Sheets {
public:
    /// `gender` picks the type's cell origin, where wardrobe.xml fixes one.
    Sheets(const Rig& rig, const std::vector<Garment>& variants, const std::string& gender);

    const SheetLayout& layout() const { return _layout; }
    /// The cells of one variant, in a row.
    Bitmap picture(std::size_t variant) const;

    /// All variants in one sheet, a row each.
    SheetLayout stackedLayout() const;
    Bitmap stackedPicture() const;

private:
    /// One cell in every variant.
    using Cell = std::vector<Cutout>;

    int add(Cell cell);
    void measure(pugi::xml_node origin, int margin);

    std::vector<Cell> _cells;
    SheetLayout _layout;
};

} // namespace vesko::bake::avatar
