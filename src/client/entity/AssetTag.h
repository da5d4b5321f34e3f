#pragma once

#include "client/entity/Record.h"
#include "client/entity/Tag.h"

namespace vesko {

/// A tag value attached to an item.
struct AssetTag final : Record<AssetTag> {
    static constexpr std::string_view TAG = "ast";

    int tagValue = 0;
    std::shared_ptr<Tag> tag = Tag::make();

    static void describe(auto& form, auto& self) {
        form.attribute("tgv", self.tagValue);
        form.child(self.tag);
    }
};

} // namespace vesko
