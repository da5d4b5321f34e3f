/*
 * Packs a garment's poses into shared cells and lays these out in one row per variant. Signatures
 * come first, so that poses known to look alike are not painted again; what is painted is then
 * compared with the cells already there. The common frame can be measured only when all cells are
 * known, and the pictures are put together from the stored cutouts by that frame.
 */
#include "bake/avatar/Sheets.h"

#include "bake/avatar/Source.h"

#include <algorithm>
#include <ranges>

namespace vesko::bake::avatar {

namespace {

// Paints one pose in each variant. The shift is taken off again, so that something worn on the
// head can share a cell between poses that merely move it.
std::vector<Cutout> cutOut(const std::vector<Garment>& variants, const std::string& layer, const Pose& pose, int shiftX,
                           int shiftY) {
    std::vector<Cutout> cell;
    for (const Garment& variant : variants) {
        cell.push_back(Cutout::of([&](cairo_t* cr) {
            cairo_translate(cr, -shiftX, -shiftY);
            variant.paint(cr, layer, pose);
        }));
    }
    return cell;
}

} // namespace

Sheets::Sheets(const Rig& rig, const std::vector<Garment>& variants, const std::string& gender) {
    const Garment& first = variants.front();
    const ItemType& type = *first.type;

    std::map<std::string, int> cellOfSignature;
    for (const Pose& pose : rig.poses()) {
        const int shiftX = type.onHead ? pose.headX : 0;
        const int shiftY = type.onHead ? pose.headY : 0;
        // Only the first variant is asked, so poses that look alike in it must look alike in the
        // others too.
        const std::string signature = first.drawing.signature(type.layer, pose, first.body.get(), shiftX, shiftY);
        if (!cellOfSignature.contains(signature)) {
            cellOfSignature[signature] = add(cutOut(variants, type.layer, pose, shiftX, shiftY));
        }
        _layout.cellOfFrame.push_back(cellOfSignature[signature]);
    }
    for (const std::string& layer : first.drawing.layers() | std::views::drop(1)) {
        _layout.extras.push_back({add(cutOut(variants, layer, rig.poses().front(), 0, 0)), layer});
    }
    measure(type.source.find_child_by_attribute("origin", "gender", gender.c_str()), type.margin);
}

int Sheets::add(Cell cell) {
    // A cell is reused only if it matches in every variant; it may then serve frames and extra
    // layers alike.
    const int index = static_cast<int>(std::ranges::find(_cells, cell) - _cells.begin());
    if (index == std::ssize(_cells)) {
        _cells.push_back(std::move(cell));
    }
    return index;
}

void Sheets::measure(pugi::xml_node origin, int margin) {
    // Without an origin, the box starts inside out, from the far edges of the avatar space, so
    // that the cutouts set it. A fixed corner may not move, but the right and bottom edges may
    // still grow outwards.
    int left = origin.attribute("x").as_int(AVATAR_SPACE.right());
    int top = origin.attribute("y").as_int(AVATAR_SPACE.bottom());
    int right = origin.attribute("right").as_int(AVATAR_SPACE.x);
    int bottom = origin.attribute("bottom").as_int(AVATAR_SPACE.y);
    for (const Cutout& cutout : _cells | std::views::join) {
        if (!cutout.area.empty()) {
            left = std::min(left, cutout.area.x - margin);
            top = std::min(top, cutout.area.y - margin);
            right = std::max(right, cutout.area.right() + margin);
            bottom = std::max(bottom, cutout.area.bottom() + margin);
        }
    }
    _layout.cell = {left, top, right - left, bottom - top};
    _layout.columns = static_cast<int>(_cells.size());
    if (_layout.cell.empty()) {
        throw BakeError("the drawing is empty in every pose");
    }
    // With x fixed at -40 and a margin of 2, a cutout at -35 asks for -37 and fits, but one at -39
    // asks for -41 and fails.
    if (origin && (left != origin.attribute("x").as_int() || top != origin.attribute("y").as_int())) {
        throw BakeError("the drawing reaches beyond the cell origin of its type");
    }
}

Bitmap Sheets::picture(std::size_t variant) const {
    const IntRect& frame = _layout.cell;
    Bitmap sheet(frame.width * _layout.columns, frame.height);
    for (int column = 0; column < _layout.columns; ++column) {
        const auto& [pixels, area] = _cells[column].at(variant);
        // Puts the cutout back at its place in the frame: with cells 50 wide from x = -40, a
        // cutout at -30 in column 2 lands at 100 + 10 = 110.
        sheet.copyPixels(pixels, pixels.rect(), column * frame.width + area.x - frame.x, area.y - frame.y);
    }
    return sheet;
}

SheetLayout Sheets::stackedLayout() const {
    SheetLayout stacked = _layout;
    stacked.rows = static_cast<int>(_cells.front().size());
    for (int row = 1; row < stacked.rows; ++row) {
        for (const int cell : _layout.cellOfFrame) {
            // With 5 columns, cell 3 of the second variant is number 5 + 3 = 8.
            stacked.cellOfFrame.push_back(row * _layout.columns + cell);
        }
    }
    return stacked;
}

Bitmap Sheets::stackedPicture() const {
    const int rows = static_cast<int>(_cells.front().size());
    Bitmap sheet(_layout.cell.width * _layout.columns, _layout.cell.height * rows);
    for (int row = 0; row < rows; ++row) {
        const Bitmap strip = picture(row);
        sheet.copyPixels(strip, strip.rect(), 0, row * _layout.cell.height);
    }
    return sheet;
}

} // namespace vesko::bake::avatar
