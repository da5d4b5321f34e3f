#pragma once

#include "platform/core/Task.h"
#include "rasteravatarmobile/items/SheetCell.h"

#include <functional>
#include <map>
#include <string>

namespace vesko {

/// Pictures that stand in for the sheets of single items for a while, by item name.
class SwapBitmaps final : public Object {
public:
    using Object::Object;

    /// Null for none.
    Sheet find(std::string_view name) const;
    /// Calls `onTimeUp` after `seconds`, unless removed before. False, and no change, when the name has a picture.
    bool add(std::string_view name, Sheet picture, int seconds, std::function<void()> onTimeUp);
    void remove(std::string_view name);
    void clear();

private:
    struct Swap {
        Sheet picture;
        TaskHandle timer;
    };

    std::map<std::string, Swap, std::less<>> _byName;
};

} // namespace vesko
