/*
 * Owns the configuration in use and answers lookups from it. The first request creates a loader,
 * which is given this object, and install swaps in the finished documents and tables before
 * listeners are told. Lookups then read the tables without changing them.
 */
#include "rasteravatarmobile/config/RasterAvatarConfiguration.h"

#include "platform/core/Services.h"
#include "rasteravatarmobile/config/ConfigurationLoad.h"
#include "rasteravatarmobile/util/Gender.h"

#include <algorithm>

namespace vesko {

RasterAvatarConfiguration& RasterAvatarConfiguration::i() {
    return instance<RasterAvatarConfiguration>();
}

// Defined here, where ConfigurationLoad is complete; the header only declares it, and the
// unique_ptr member needs the full type to delete it.
RasterAvatarConfiguration::RasterAvatarConfiguration() = default;
RasterAvatarConfiguration::~RasterAvatarConfiguration() = default;

void RasterAvatarConfiguration::cache() {
    // The loader is never reset, so its existence marks that loading has begun. It is stored
    // before it starts, so a nested call returns here too.
    if (_load)
        return;
    _load = std::make_unique<ConfigurationLoad>(*this);
    _load->start();
}

void RasterAvatarConfiguration::install(ConfigurationDocuments documents, ConfigurationTables tables) {
    _documents = std::move(documents);
    _tables = std::move(tables);
    _cached = true;
    // The tables already hold what these two documents said. Listeners run last and find
    // everything in place.
    _documents.release("itemConfigurationXml");
    _documents.release("itemCustomEffectXml");
    dispatchEvent(COMPLETE);
}

const std::string* RasterAvatarConfiguration::getCustomPreviewPath(std::string_view name) const {
    return findEntry(_tables.itemPreviewExceptionList, name);
}

ItemDescriptionPtr RasterAvatarConfiguration::getCustomObject(std::string_view name) const {
    const ItemDescriptionPtr* found = findEntry(_tables.itemmapCustomList, name);
    return found ? *found : nullptr;
}

ItemDescriptionPtr RasterAvatarConfiguration::getItemObject(std::string_view gender, std::string_view type) const {
    if (!genderNamed(gender))
        return std::make_shared<const ItemDescription>();

    const auto& itemMap = isMale(gender)     ? _tables.itemmapMaleList
                          : isFemale(gender) ? _tables.itemmapFemaleList
                                             : _tables.itemmapUniList;
    // A linear search, in which the first of several entries with the same type wins.
    const auto found = std::ranges::find(itemMap, type, &ItemDescription::type);
    return found == itemMap.end() ? nullptr : *found;
}

} // namespace vesko
