#pragma once

#include "client/entity/Record.h"

namespace vesko {

/// One catalogue item.
struct Asset final : Record<Asset> {
    static constexpr std::string_view TAG = "ast";
    static constexpr int TYPE_MARKER_MASK_LUXURY = 1;
    static constexpr int TYPE_MARKER_MASK_LIMTED = 2;
    static constexpr int TYPE_MARKER_MASK_VINTAGE = 4;

    int id = 0;
    int rarity = 0;
    int price = 0; ///< In stars.
    int ecoinPrice = 0; ///< 0 when the item is not sold for eCoins.
    int accessLevel = 0; ///< 0 is open to all. Higher levels are for premium members.
    int availableQuantity = 0;
    OptionalText pathUrl; ///< The picture's path on the content server, beginning with "/".
    OptionalText type; ///< Four capitals, such as "SHRT".
    OptionalText name;
    OptionalText gender; ///< "m", "f" or "u" (both).
    OptionalText displayName;
    int defaultTintLayer = 0;
    OptionalText description;
    OptionalText setName;
    int setIndex = 0;
    int setCount = 0;
    int typeMarker = 0;
    int requiredLevel = 0;
    int rarePoints = 0;
    OptionalText data;
    std::shared_ptr<void> content; ///< A slot for a loaded picture of the item. It never travels.

    bool luxury() const { return (typeMarker & TYPE_MARKER_MASK_LUXURY) != 0; }
    bool limited() const { return (typeMarker & TYPE_MARKER_MASK_LIMTED) != 0; }
    bool vintage() const { return (typeMarker & TYPE_MARKER_MASK_VINTAGE) != 0; }

    static void describe(auto& form, auto& self) {
        form.attribute("id", self.id);
        form.attribute("rar", self.rarity);
        form.attribute("pr", self.price);
        form.attribute("ecp", self.ecoinPrice);
        form.attribute("lvl", self.accessLevel);
        form.attribute("qt", self.availableQuantity);
        form.attribute("url", self.pathUrl);
        form.attribute("tp", self.type);
        form.attribute("nm", self.name);
        form.attribute("gn", self.gender);
        form.attribute("dn", self.displayName);
        form.attribute("dtl", self.defaultTintLayer);
        form.attribute("des", self.description);
        form.attribute("snm", self.setName);
        form.attribute("sdx", self.setIndex);
        form.attribute("sct", self.setCount);
        form.attribute("tmk", self.typeMarker);
        form.attribute("rq", self.requiredLevel);
        form.attribute("rps", self.rarePoints);
        form.bodyNotWritten(self.data);
    }
};

} // namespace vesko
