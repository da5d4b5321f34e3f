#pragma once

#include "client/entity/Asset.h"
#include "client/entity/Record.h"
#include "platform/core/Number.h"

namespace vesko {

/// A dress-up theme that the host may choose, or has chosen.
struct Theme final : Record<Theme> {
    static constexpr std::string_view TAG = "tme";

    int id = 0; ///< A theme is chosen by this number.
    OptionalText name; ///< Two themes of a round for two are joined by "/", "&" or ",".
    int boyCount = 0;
    int girlCount = 0;
    double itemAvg = NOT_A_NUMBER;
    OptionalText difficulty;
    OptionalText description;
    int themeCount = 0; ///< More than 1 in a round of two themes.
    int difficultyId = 0;
    RecordList<Asset> bonusAssetList;

    static void describe(auto& form, auto& self) {
        form.attribute("id", self.id);
        form.attribute("nme", self.name);
        form.attribute("bc", self.boyCount);
        form.attribute("gc", self.girlCount);
        form.attribute("ia", self.itemAvg);
        form.attribute("df", self.difficulty);
        form.attribute("desc", self.description);
        form.attribute("thc", self.themeCount);
        form.attribute("dfid", self.difficultyId);
        form.children(self.bonusAssetList);
    }
};

} // namespace vesko
