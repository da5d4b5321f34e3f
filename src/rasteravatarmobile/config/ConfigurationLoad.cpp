/*
 * Brings the avatar configuration in, from the device if its version matches the server's,
 * otherwise by download. Each run starts with the version text; then come the documents, the
 * tables built from them, and the handover to the configuration. A download is also saved before
 * that handover. A failed version request, download or build leads to `retryLater`, which begins
 * again from the version.
 */
#include "rasteravatarmobile/config/ConfigurationLoad.h"

#include "common/MobileTracer.h"
#include "platform/core/Chance.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Log.h"
#include "platform/core/Number.h"
#include "rasteravatarmobile/config/RasterAvatarConfiguration.h"
#include "rasteravatarmobile/util/ContentServer.h"
#include "shell/VeskoEngine.h"

namespace vesko {
namespace {

constexpr std::string_view VERSION_PATH = "/rasteravatar/version.txt";
constexpr const char* VERSION_ID = "ConfigVersion";
constexpr double RETRY_SECONDS = 5;

void showProgress(std::string message) {
    VeskoEngine::i().dispatchEventWith(EventType::FILE_LOAD_PROGRESS, {std::move(message)});
}

/// Takes the fifteen files out of the shared loader, and empties it.
Result<ConfigurationDocuments> takeDownloads() {
    ConfigurationDocuments documents;
    std::string_view unusable;
    // The loop goes on after a bad file so that all are taken out of the loader; the failure names
    // the last bad one.
    for (const ConfigurationFile& file : ConfigurationDocuments::PAIRS) {
        const auto item = ContentServer::loader().take(file.property);
        if (!item || !item->loaded() || !documents.add(file, item->text()))
            unusable = file.path;
    }
    ContentServer::loader().removeAll();
    if (!unusable.empty())
        return Failure{fmt::format("{} is missing or malformed", unusable)};
    return documents;
}

} // namespace

ConfigurationLoad::ConfigurationLoad(RasterAvatarConfiguration& configuration)
    : Object(&configuration), _configuration(configuration) {}

void ConfigurationLoad::start() {
    MobileTracer::log("RasterAvatarConfiguration cache");
    // The random query keeps caches on the way from answering with an old version.
    const Address address = ContentServer::addressOf(VERSION_PATH).query(formatNumber(chance().random()));
    ContentServer::fetch(address, LoadKind::Text, VERSION_ID)->whenDone(this, [this](const LoadItem& item) {
        onVersionLoaded(item);
    });
}

void ConfigurationLoad::onVersionLoaded(const LoadItem& item) {
    // Frees the id in the shared loader for a later attempt, and holds on to what was taken while
    // `item` is still being read.
    const auto released = ContentServer::loader().take(VERSION_ID);
    if (!item.loaded()) {
        retryLater(item.error());
        return;
    }
    MobileTracer::log("RasterAvatarConfiguration onVersionLoaded : " + item.text());
    LorvaneConfig::i().RASTER_AVATAR_VERSION = item.text();
    // The cache is read only when the versions are equal. With no version record the comparison
    // already differs, so the download starts without touching the cached files.
    if (_cache.version() != item.text() || !loadCacheConfig())
        download();
}

// Installs only after both reading and building have succeeded, so a false result leaves the
// configuration as it was and the caller can download instead.
bool ConfigurationLoad::loadCacheConfig() {
    MobileTracer::log("RasterAvatarConfiguration loadCacheConfig");
    auto documents = _cache.read();
    if (!documents)
        return false;
    auto tables = ConfigurationTables::build(*documents);
    if (!tables)
        return false;
    _configuration.install(std::move(*documents), std::move(*tables));
    return true;
}

void ConfigurationLoad::download() {
    // Both handlers are in place before the first file is requested, so they cover the whole
    // batch.
    ContentServer::loader().onProgress.add(this, &ConfigurationLoad::onProgress);
    ContentServer::loader().whenComplete(this, [this] { onXmlLoaded(); });
    for (const ConfigurationFile& file : ConfigurationDocuments::PAIRS)
        ContentServer::fetch(ContentServer::addressOf(file.path), LoadKind::Text, std::string(file.property));
}

void ConfigurationLoad::onProgress(double share) {
    // A share of 0.426 shows as 43%, and anything above 1 is held at 100%.
    showProgress(fmt::format("Download files : {}%", std::min(roundToInt(share * 100), 100)));
}

void ConfigurationLoad::onXmlLoaded() {
    MobileTracer::log("RasterAvatarConfiguration onXmlLoaded");
    // Each download adds this handler anew, so without the removal a retry would report its
    // progress twice.
    ContentServer::loader().onProgress.removeAll(this);

    const auto documents = takeDownloads();
    if (!documents) {
        retryLater(documents.error());
        return;
    }
    // Built before it is saved, so that a malformed download never replaces a sound cache.
    auto tables = ConfigurationTables::build(*documents);
    if (!tables) {
        retryLater(tables.error());
        return;
    }
    // The configuration is installed when the save ends, whether it succeeded or not, so a full
    // disk costs only the cache. The save calls this function once, which is why it may move its
    // documents and tables out. Fourteen pauses of a tenth of a second lie between the fifteen
    // writes, so a complete save delays the installation by about 1.4 seconds.
    _cache.save(*documents, LorvaneConfig::i().RASTER_AVATAR_VERSION,
                [this, documents = *documents, tables = std::move(*tables)]() mutable {
                    _configuration.install(std::move(documents), std::move(tables));
                });
}

// There is no limit on attempts. Starting over from the version also picks up a new one published
// in the meantime.
void ConfigurationLoad::retryLater(std::string_view reason) {
    logError("The avatar configuration could not be loaded: {}", reason);
    showProgress("Download failed. Trying again...");
    frameClock().delayCall(this, RETRY_SECONDS, [this] { start(); });
}

} // namespace vesko
