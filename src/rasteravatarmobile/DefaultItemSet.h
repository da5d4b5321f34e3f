#pragma once

#include <memory>
#include <string_view>

namespace vesko {

struct UserAsset;

/// What is worn in each of the five basic groups when nothing else covers it. A slot may be empty.
struct DefaultItemSet {
    using Slot = std::shared_ptr<UserAsset>;

    Slot TOP;
    Slot BOTTOM;
    Slot SHOE;
    Slot HAIR;
    Slot BOARD;

    /// Files the record under the group of its item-map entry; other groups are ignored.
    void setDefault(const std::shared_ptr<UserAsset>& record);
    /// Files an item that is open to all by its type, into an empty slot unless `overwrite` is set.
    void setDefaultItem(const std::shared_ptr<UserAsset>& record, bool overwrite);
};

/// Face, eye and lip decorations. Nothing fills it.
struct DecorationSet {
    std::shared_ptr<UserAsset> FACD;
    std::shared_ptr<UserAsset> EYED;
    std::shared_ptr<UserAsset> LIPD;
};

} // namespace vesko
