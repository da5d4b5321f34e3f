#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Number.h"

#include <algorithm>
#include <vector>

/// Measures lists of display objects and places them in rows and grids, in whole pixels. A list holds pointers to
/// anything that has `x`, `y`, `width` and `height`.
namespace vesko::LayoutManager {

inline constexpr int GRID_LAYOUT_LEFT = 1;
inline constexpr int GRID_LAYOUT_CENTER = 2;
inline constexpr int GRID_LAYOUT_RIGHT = 4;
inline constexpr int GRID_LAYOUT_TOP = 8;
inline constexpr int GRID_LAYOUT_MIDDLE = 16;
inline constexpr int GRID_LAYOUT_BOTTOM = 32;

/// Framed: the items' extent with a margin around it, as if it began at the origin. Otherwise their left and top
/// edges, with the right and bottom edges in the place of width and height.
template <class List>
Rect getDimension(const List& items, bool framed = true) {
    constexpr double FAR = 10000;
    constexpr double MARGIN = 6;
    double left = FAR;
    double top = FAR;
    double right = -FAR;
    double bottom = -FAR;
    for (const auto& item : items) {
        left = std::min<double>(left, toInt(item->x()));
        top = std::min<double>(top, toInt(item->y()));
        right = std::max<double>(right, toInt(item->x() + toInt(item->width())));
        bottom = std::max<double>(bottom, toInt(item->y() + toInt(item->height())));
    }
    if (!framed)
        return {left, top, right, bottom};
    return Rect{0, 0, right - left, bottom - top}.inflated(MARGIN, MARGIN);
}

template <class List>
void arrangeHorizontal(const List& items, int startX = 0, int gap = 4) {
    int x = startX;
    for (const auto& item : items) {
        item->setX(x);
        x += toInt(item->width()) + gap;
    }
}

template <class List>
void shiftPosition(const List& items, int dx, int dy) {
    for (const auto& item : items) {
        item->setX(item->x() + dx);
        item->setY(item->y() + dy);
    }
}

/// Shifts a row, given from left to right, by half of what it leaves free of `width`.
template <class List>
void center(const List& items, int width) {
    if (items.empty())
        return;
    const int span = toInt(items.back()->x() + items.back()->width() - items.front()->x());
    shiftPosition(items, (width - span) / 2, 0);
}

/// Centres the item in cell `index` of `count` equal cells.
template <class Item>
Item layoutHorizontal(Item item, double totalWidth, int index, int count) {
    const double cell = totalWidth / count;
    item->setX(cell * index + (cell - item->width()) / 2);
    return item;
}

template <class List>
int getMaxWidthInGrid(const List& items, int columns, int column) {
    int widest = 0;
    for (int index = column; columns > 0 && index >= 0 && index < std::ssize(items); index += columns)
        widest = std::max(widest, toInt(items[index]->width()));
    return widest;
}

template <class List>
int getMaxHeightInRow(const List& items, int columns, int row) {
    int tallest = 0;
    const int end = std::min((row + 1) * columns, static_cast<int>(items.size()));
    for (int index = std::max(row * columns, 0); index < end; ++index)
        tallest = std::max(tallest, toInt(items[index]->height()));
    return tallest;
}

/// Places the items in reading order. Any alignment but left and centre aligns to the right of the column.
template <class List>
void gridLayout(const List& items, int columns, int alignment) {
    constexpr int GAP = 2;
    const int count = static_cast<int>(items.size());
    if (columns < 1)
        return;

    std::vector<int> widths;
    for (int column = 0; column < std::min(columns, count); ++column)
        widths.push_back(getMaxWidthInGrid(items, columns, column));

    int x = 0;
    int y = 0;
    for (int index = 0; index < count; ++index) {
        const int width = widths[index % columns];
        const int slack = width - toInt(items[index]->width());
        int offset = slack;
        if (alignment == GRID_LAYOUT_LEFT)
            offset = 0;
        else if (alignment == GRID_LAYOUT_CENTER)
            offset = roundToInt(slack / 2.0);
        items[index]->setX(x + offset);
        items[index]->setY(y);

        x += width + GAP;
        if ((index + 1) % columns == 0) {
            y += getMaxHeightInRow(items, columns, index / columns) + GAP;
            x = 0;
        }
    }
}

} // namespace vesko::LayoutManager
