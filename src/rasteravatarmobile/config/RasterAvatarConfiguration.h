#pragma once

#include "platform/core/EventDispatcher.h"
#include "rasteravatarmobile/config/ConfigurationDocuments.h"
#include "rasteravatarmobile/config/ConfigurationTables.h"

namespace vesko {

class ConfigurationLoad;

/// The avatar configuration of the running app: how items are layered, placed, cut into cells and animated. Its
/// lookups answer nothing until `COMPLETE` has been sent.
class RasterAvatarConfiguration : public EventDispatcher {
public:
    static constexpr EventKey<> COMPLETE{"complete"};

    /// The cache folder.
    static constexpr std::string_view RASTER_AVATAR = "RASTER_AVATAR";
    /// The shared batch loader, and its connection limit.
    static constexpr std::string_view LOADER_NAME = "main";
    static constexpr std::string_view BATCH_LOADER_AVATAR = LOADER_NAME;
    static constexpr int CONNECTIONS = 16;
    /// Items are drawn this much above their configured place, which leaves room for a board.
    static constexpr int BODY_BOARD_GAP = 25;
    /// How far the picture reaches below the feet, over the name plate.
    static constexpr int NAME_BOARD_SHARE_AREA = 10;

    static RasterAvatarConfiguration& i();
    RasterAvatarConfiguration();
    ~RasterAvatarConfiguration() override;

    /// Reads the cached configuration, or downloads it when the server has another version, and keeps trying until it
    /// can send `COMPLETE`. Only the first call does anything.
    void cache();
    /// Takes the documents and the tables built from them into use, and sends `COMPLETE`.
    void install(ConfigurationDocuments documents, ConfigurationTables tables);
    bool cached() const { return _cached; }

    const ConfigurationTables& tables() const { return _tables; }
    const NameList& getDefaultOrder() const { return _tables.configDrawOrder; }
    const std::vector<BitmapLayer>& getBitmapOrder() const { return _tables.configBitmapOrder; }
    const BitmapPadding& getBitmapPadding() const { return _tables.configBitmapPadding; }

    /// These answer null for a name that the configuration does not have.
    const NameList* getGroup(std::string_view name) const { return findEntry(_tables.configDrawGroups, name); }
    const NameList* getItemGroup(std::string_view name) const { return findEntry(_tables.configGroups, name); }
    const std::string* getCustomPreviewPath(std::string_view name) const;
    ItemDescriptionPtr getCustomObject(std::string_view name) const;
    /// The first entry of the type in the gender's item map. An unknown gender gives an entry without any values.
    ItemDescriptionPtr getItemObject(std::string_view gender, std::string_view type) const;

    /// No file fills these two.
    NameList getMotions() const { return {}; }
    NameList getMoves() const { return {}; }

    pugi::xml_node motionGeneralMale() const { return _documents.root("motionGeneralMaleXml"); }
    pugi::xml_node motionGeneralFemale() const { return _documents.root("motionGeneralFemaleXml"); }
    pugi::xml_node motionCustomMale() const { return _documents.root("motionCustomMaleXml"); }
    pugi::xml_node motionCustomFemale() const { return _documents.root("motionCustomFemaleXml"); }
    pugi::xml_node itemPreviewException() const { return _documents.root("itemPreviewExceptionXml"); }
    /// Null once the tables are built.
    pugi::xml_node itemCustomEffect() const { return _documents.root("itemCustomEffectXml"); }

private:
    ConfigurationDocuments _documents;
    ConfigurationTables _tables;
    bool _cached = false;
    std::unique_ptr<ConfigurationLoad> _load;
};

} // namespace vesko
