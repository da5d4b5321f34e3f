#pragma once

#include "platform/core/Result.h"
#include "rasteravatarmobile/config/ItemDescription.h"

#include <map>

namespace vesko {

class ConfigurationDocuments;

template <class Value>
using NameTable = std::map<std::string, Value, std::less<>>;

/// Null when the table has no such entry.
template <class Value>
const Value* findEntry(const NameTable<Value>& table, std::string_view name) {
    const auto found = table.find(name);
    return found == table.end() ? nullptr : &found->second;
}

using NameList = std::vector<std::string>;

/// One of the bitmaps that an avatar is made of. The items are composited into the one with `setDefault`.
struct BitmapLayer {
    bool setDefault = false;
    std::string bitmap;
};

/// Room around the items in an avatar's bitmap. A side that the configuration leaves out is 0.
struct BitmapPadding {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

/// Everything that the configuration documents say, ready to be looked up.
struct ConfigurationTables {
    NameList configDrawOrder;
    NameTable<NameList> configDrawGroups;
    /// The item types of each draw group, with nested groups opened.
    NameTable<NameList> drawGroupTypes;
    std::vector<BitmapLayer> configBitmapOrder;
    BitmapPadding configBitmapPadding;
    NameTable<NameList> configGroups;
    NameList configGroupList;

    std::vector<ItemDescriptionPtr> itemmapMaleList;
    std::vector<ItemDescriptionPtr> itemmapFemaleList;
    std::vector<ItemDescriptionPtr> itemmapUniList;
    NameTable<ItemDescriptionPtr> itemmapCustomList;

    MotionList motionGeneralMaleList;
    MotionList motionGeneralFemaleList;
    NameTable<MotionList> itemCustomEffectMotionList;
    NameTable<MotionList> motionCustomMaleSetList;
    NameTable<MotionList> motionCustomFemaleSetList;
    NameTable<MotionList> motionCustomMaleTypeSetList;
    NameTable<MotionList> motionCustomFemaleTypeSetList;

    NameTable<std::string> itemPreviewExceptionList;

    /// Fails at the first item without its `erase` element, with "name:" and the entry's name (or "type:" and type).
    static Result<ConfigurationTables> build(const ConfigurationDocuments& documents);
};

} // namespace vesko
