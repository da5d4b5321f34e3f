#pragma once

#include "platform/io/Xml.h"

#include <array>
#include <map>
#include <string>
#include <string_view>

namespace vesko {

/// A configuration file on the content server.
struct ConfigurationFile {
    std::string_view property;
    std::string_view path;
    /// The file whose document takes this one's entries; empty when it keeps a document of its own.
    std::string_view joinTarget = {};

    /// The name of its document, which is also that of the cached file.
    std::string slot() const { return std::string(joinTarget.empty() ? property : joinTarget) + "Xml"; }
};

/// The parsed configuration files, by slot name.
class ConfigurationDocuments {
public:
    static constexpr std::array<ConfigurationFile, 15> PAIRS{{
        {"itemConfiguration", "/rasteravatar/config/item_configuration.xml"},
        {"itemmapMale", "/rasteravatar/config/itemmap_male.xml"},
        {"itemmapFemale", "/rasteravatar/config/itemmap_female.xml"},
        {"itemmapUni", "/rasteravatar/config/itemmap_uni.xml"},
        {"itemmapCustom", "/rasteravatar/config/itemmap_custom.xml"},
        {"motionGeneralMale", "/rasteravatar/config/motion_general_male.xml"},
        {"motionGeneralFemale", "/rasteravatar/config/motion_general_female.xml"},
        {"motionCustomMale", "/rasteravatar/config/motion_custom_male.xml"},
        {"motionCustomFemale", "/rasteravatar/config/motion_custom_female.xml"},
        {"itemCustomEffect", "/rasteravatar/config/item_custom_effect.xml"},
        {"motionCustomTypeFemale", "/rasteravatar/config/motion_custom_type_female.xml"},
        {"motionCustomTypeMale", "/rasteravatar/config/motion_custom_type_male.xml"},
        {"itemPreviewException", "/rasteravatar/config/itempreview_custom.xml"},
        {"itemmapCustom2", "/rasteravatar/config/itemmap_custom2.xml", "itemmapCustom"},
        {"itemCustomEffect2", "/rasteravatar/config/item_custom_effect2.xml", "itemCustomEffect"},
    }};

    /// Parses `text` into the file's slot, or onto the end of its join target. False when it is not well-formed.
    bool add(const ConfigurationFile& file, std::string_view text);
    /// The root element; null for an empty slot.
    pugi::xml_node root(std::string_view slot) const;
    /// The document written out again, joined entries included.
    std::string text(std::string_view slot) const;
    void release(std::string_view slot) { _slots.erase(std::string(slot)); }

private:
    std::map<std::string, XmlDocument, std::less<>> _slots;
};

} // namespace vesko
