/*
 * Draws one sheet in three passes over a shared list of tiles: `addTiles` rasterizes a source,
 * `arrange` gives the tiles their places, and `drawTile` paints them. The passes cannot be mixed,
 * because the size of the sheet is known only once all tiles are placed. Kits are passed over. A
 * `BakeError` from a source is thrown again with its path in front, so one bad source ends the
 * whole sheet.
 */
#include "bake/Preview.h"

#include "bake/BakeError.h"
#include "bake/SymbolSource.h"
#include "platform/vg/Button.h"
#include "platform/vg/Clip.h"
#include "platform/vg/Picture.h"
#include "platform/vg/TextField.h"

#include <fmt/format.h>

namespace vesko::bake {
namespace {

constexpr int ROW_WIDTH = 1600;
constexpr int GAP = 10;
constexpr int CAPTION_HEIGHT = 16;
constexpr int CAPTION_SIZE = 11;
constexpr int MOST_FRAMES = 24;
/// A grey on which both white and dark art can be seen, and a lighter one that shows each picture's bounds.
constexpr std::uint32_t SHEET_COLOR = 0xFF8793A3;
constexpr std::uint32_t TILE_COLOR = 0xFF9AA6B5;

struct Tile {
    std::string caption;
    Bitmap picture;
    IntRect place;
};

void addFrames(vg::Clip& clip, const SymbolSource& source, int scale, std::vector<Tile>& tiles) {
    // The box is joined over all frames first, including those that get no tile, so that the
    // clip's tiles show the same area and its art does not shift from one to the next.
    Rect bounds;
    for (int frame = 1; frame <= clip.totalFrames(); ++frame) {
        clip.gotoAndStop(frame);
        bounds = bounds.united(clip.bounds());
    }
    // Rounded up, so that `MOST_FRAMES` holds: 24 frames give (24 + 23) / 24 = 1 and all are
    // shown; 25 give 2, which makes 13 tiles.
    const int step = (clip.totalFrames() + MOST_FRAMES - 1) / MOST_FRAMES;
    for (int frame = 1; frame <= clip.totalFrames(); frame += step) {
        clip.gotoAndStop(frame);
        tiles.push_back({frame == 1 ? source.name() : std::to_string(frame),
                         vg::rasterize(clip, source.canvas().value_or(enclosingPixels(bounds)), scale)});
    }
}

void addTiles(const SymbolSource& source, int scale, std::vector<Tile>& tiles) {
    const auto symbol = source.instantiate();
    if (auto* clip = dynamic_cast<vg::Clip*>(symbol.get())) {
        addFrames(*clip, source, scale, tiles);
        return;
    }
    const IntRect area = source.canvas().value_or(enclosingPixels(symbol->bounds()));
    tiles.push_back({source.name(), vg::rasterize(*symbol, area, scale)});
    // Drawn in the area of the whole button, so that both states line up.
    if (const auto* button = dynamic_cast<vg::Button*>(symbol.get()); button && button->downState()) {
        tiles.push_back({"down", vg::rasterize(*button->downState(), area, scale)});
    }
}

/// Lays the tiles out in rows and returns the box around them.
IntRect arrange(std::vector<Tile>& tiles) {
    IntRect all;
    IntRect previous{0, GAP, 0, 0};
    for (Tile& tile : tiles) {
        // Allows two thirds of the font size per character: `button` gives 6 * 11 * 2 / 3 = 44
        // pixels. Without it a long caption over a small picture would run into the next tile.
        const int captionWidth = static_cast<int>(tile.caption.size()) * CAPTION_SIZE * 2 / 3;
        tile.place = {previous.right() + GAP, previous.y, std::max(tile.picture.width(), captionWidth),
                      tile.picture.height() + CAPTION_HEIGHT};
        // A new row starts below the lowest tile so far, not below its neighbour, so a tall
        // picture is not drawn over. The very first tile stays put even when it is wider than a
        // row.
        if (tile.place.right() > ROW_WIDTH && !all.empty()) {
            tile.place.x = GAP;
            tile.place.y = all.bottom() + GAP;
        }
        previous = tile.place;
        all = all.united(tile.place);
    }
    return all;
}

void drawTile(const Tile& tile, Bitmap& sheet) {
    vg::TextField caption(ROW_WIDTH, CAPTION_HEIGHT);
    caption.setText(tile.caption);
    caption.setFormat({.size = CAPTION_SIZE, .color = 0x000000, .align = vg::TextAlign::Left});
    caption.draw(sheet, Matrix::translation(tile.place.x, tile.place.y));

    const IntRect area = tile.picture.rect().moved(tile.place.x, tile.place.y + CAPTION_HEIGHT);
    sheet.fillRect(area, TILE_COLOR);
    sheet.blendPixels(tile.picture, tile.picture.rect(), area.x, area.y);
}

} // namespace

Bitmap drawPreview(SourceTree& tree, const std::vector<std::filesystem::path>& paths, int scale) {
    std::vector<Tile> tiles;
    for (const std::filesystem::path& path : paths) {
        try {
            if (!tree.isKit(path)) {
                addTiles(SymbolSource(tree, path), scale, tiles);
            }
        } catch (const BakeError& error) {
            throw BakeError(fmt::format("{}: {}", path.string(), error.what()));
        }
    }
    const IntRect all = arrange(tiles);
    Bitmap sheet(all.right() + GAP, all.bottom() + GAP, SHEET_COLOR);
    if (sheet.isEmpty()) {
        throw BakeError("that is too much for one sheet");
    }
    for (const Tile& tile : tiles) {
        drawTile(tile, sheet);
    }
    return sheet;
}

} // namespace vesko::bake
