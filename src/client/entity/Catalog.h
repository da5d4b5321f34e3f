#pragma once

#include "client/entity/Asset.h"
#include "client/entity/Record.h"

namespace vesko {

/// A list of catalogue items.
struct Catalog final : Record<Catalog> {
    static constexpr std::string_view TAG = "ct";

    RecordList<Asset> assetsList;

    static void describe(auto& form, auto& self) { form.children(self.assetsList); }
};

} // namespace vesko
