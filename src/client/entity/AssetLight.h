/*
 * Holds the short record of an item and lists the attributes under which its fields travel. The
 * type marker packs three independent flags into one number.
 */
#pragma once

#include "client/entity/Record.h"

namespace vesko {

/// The reduced form of a catalogue item.
struct AssetLight final : Record<AssetLight> {
    static constexpr std::string_view TAG = "astl";
    static constexpr int TYPE_MARKER_MASK_LUXURY = 1;
    static constexpr int TYPE_MARKER_MASK_LIMTED = 2;
    static constexpr int TYPE_MARKER_MASK_VINTAGE = 4;

    int id = 0;
    OptionalText name;
    OptionalText pathUrl;
    OptionalText type;
    int accessLevel = 0;
    int typeMarker = 0;
    std::shared_ptr<void> content; ///< A slot for a loaded picture of the item. It never travels.

    // A marker of 5 is 1 + 4, so the item is luxury and vintage but not limited.
    bool luxury() const { return (typeMarker & TYPE_MARKER_MASK_LUXURY) != 0; }
    bool limited() const { return (typeMarker & TYPE_MARKER_MASK_LIMTED) != 0; }
    bool vintage() const { return (typeMarker & TYPE_MARKER_MASK_VINTAGE) != 0; }

    // The type of self is left open, so one list can serve constant and changeable records.
    static void describe(auto& form, auto& self) {
        form.attribute("id", self.id);
        form.attribute("nm", self.name);
        form.attribute("url", self.pathUrl);
        form.attribute("tp", self.type);
        // The level is "al" here, but "lvl" in Asset.
        form.attribute("al", self.accessLevel);
        form.attribute("tmk", self.typeMarker);
    }
};

} // namespace vesko
