#pragma once

#include "common/AssetMode.h"
#include "platform/core/Signal.h"

#include <filesystem>
#include <string>
#include <vector>

namespace vesko {

struct LoginEndpoint {
    std::string hostname;
    int port = 0;
    std::string id;
};

/// The settings, and the state of one run that the whole app shares. Nothing here is stored on the device.
class LorvaneConfig {
public:
    /// The design stage, which is stretched over the whole screen.
    static constexpr int SCREEN_WIDTH = 1024;
    static constexpr int SCREEN_HEIGHT = 768;
    /// The room scrolls when the player walks this close to its left or right edge on screen.
    static constexpr int SCREEN_PADDING = 200;
    /// The room follows the player, and cannot be dragged.
    static constexpr bool AUTO_SCROLLING = true;
    /// Only game servers of this region are offered.
    static constexpr std::string_view LANG = "M_EN";
    static constexpr std::string_view VERSION = "v1.0.4";
    /// The name of the registry that the layout builder falls back on.
    static constexpr std::string_view EmbeddedAssetClass = "EmbeddedAsset";

    static LorvaneConfig& i();

    LorvaneConfig();

    /// Base addresses, without a "/" at the end: content, players' preview pictures, and pages for the browser.
    std::string FILE_SERVER = "http://127.0.0.1:8090";
    std::string PREVIEW_SERVER = FILE_SERVER;
    std::string WEB_SERVER = FILE_SERVER;
    std::string REVISION = "r1";
    std::string REVISION_PATH() const { return FILE_SERVER + "/" + REVISION; }

    std::vector<LoginEndpoint> LOGIN_SERVER_LIST;
    /// Fills the list with three ports on each host.
    void setLoginHosts(const std::string& first, const std::string& second);
    /// Shuffles the list and gives its first entry, so ask once for each connection.
    LoginEndpoint LOGIN_SERVER_OBJ();

    int ASSET_MODE = AssetMode::FILES_IN_STORAGE_DIRECTORY;
    /// Where the layout files would lie. The layouts and their pieces are read from the registries in the program.
    std::filesystem::path ORIGIN_STORAGE_PATH;
    /// Settles `ASSET_MODE` and `ORIGIN_STORAGE_PATH`. Despite its name it makes nothing on the device.
    void createStorageFolder();
    /// True when screens are built from layouts, false when from their vector symbols.
    bool usesLayouts() const;

    /// Device pixels per design pixel.
    double RATIO_W = 1;
    double RATIO_H = 1;

    /// Follows the "?" of downloads that each run must fetch afresh.
    std::string LOGIN_SESSION;
    /// The credentials of the current login. They are never stored or logged.
    std::string UN;
    std::string PW;
    std::string RASTER_AVATAR_VERSION;
    /// Those who have asked to be the player's buddy and have had no answer yet.
    std::vector<std::string> BUDDY_REQUESTED;

    /// The world takes touches and moves: no dialog and no loading cover is in the way.
    bool WORLD_ACTIVE() const { return _worldActive; }
    /// A change is announced first and stored afterwards, so listeners still read the old value.
    void setWorldActive(bool active);
    /// The engine passes this on as "WORLD_ACTIVE_ON" and "WORLD_ACTIVE_OFF".
    Signal<bool> worldActiveChanging;

private:
    bool _worldActive = true;
};

} // namespace vesko
