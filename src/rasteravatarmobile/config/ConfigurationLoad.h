#pragma once

#include "rasteravatarmobile/config/ConfigurationCache.h"

namespace vesko {

class LoadItem;
class RasterAvatarConfiguration;

/// Brings the configuration in at start-up: asks the server for its version, then reads the cache or downloads every
/// file. What goes wrong is shown as the progress text, and tried again.
class ConfigurationLoad final : public Object {
public:
    explicit ConfigurationLoad(RasterAvatarConfiguration& configuration);

    void start();

private:
    void onVersionLoaded(const LoadItem& item);
    bool loadCacheConfig();
    void download();
    void onProgress(double share);
    void onXmlLoaded();
    void retryLater(std::string_view reason);

    RasterAvatarConfiguration& _configuration;
    ConfigurationCache _cache{this};
};

} // namespace vesko
