#pragma once

#include "rasteravatarmobile/anim/Motion.h"

namespace vesko {

/// What a custom item does to the whole avatar.
struct ItemEffect {
    std::string hyperMode;
    double speed = 0;
    double containerOffsetY = 0;
};

/// How an item is drawn: an entry of an item map, by type, or of the custom item map, by name. Shared, never changed.
struct ItemDescription {
    /// A cell of the sheet that is drawn at a layer of its own, whatever cell the item is on.
    struct IndependentCell {
        int cell = 0;
        std::string layer;
    };

    /// Custom entries only.
    std::string name;
    std::string type;
    std::string group;
    std::string layer;
    int xPos = 0;
    int yPos = 0;
    /// Putting the item on a second time takes it off.
    bool toggle = false;
    double partWidth = 0;
    double partHeight = 0;
    double partNum = 0;
    std::string drawPrev;
    std::vector<IndependentCell> independent;
    std::vector<std::string> attachTo;
    /// The first one maps the cell that a motion asks for to the item's own.
    std::vector<std::vector<int>> attachLink;
    /// Groups that the item pushes off, and layers that it blanks.
    std::vector<std::string> erase;
    MotionList motions;
    std::optional<ItemEffect> effect;

    bool erases(std::string_view groupOrLayer) const;
    /// The cell of this item's sheet for the cell number of a motion.
    int cellFor(int motionCell) const;

    /// None when the element lacks its `erase`.
    static std::optional<ItemDescription> read(pugi::xml_node item);
    static std::optional<ItemDescription> readCustom(pugi::xml_node item);
};

using ItemDescriptionPtr = std::shared_ptr<const ItemDescription>;

} // namespace vesko
