/*
 * Turns paths into addresses below the configured resource base and queues downloads on one batch
 * loader, where the pictures can later be found by id.
 */
#include "rasteravatarmobile/util/ContentServer.h"

#include "common/ClientConfiguration.h"
#include "rasteravatarmobile/config/RasterAvatarConfiguration.h"

namespace vesko::ContentServer {

Address addressOf(std::string_view path) {
    return Address(ClientConfiguration::RESOURCE_BASE()).path(path);
}

BatchLoader& loader() {
    // Looked up by name at each call, so that queueing, starting and finding all reach the same
    // loader.
    return BatchLoader::named(RasterAvatarConfiguration::LOADER_NAME);
}

std::shared_ptr<LoadItem> fetch(const Address& address, LoadKind kind, std::string id) {
    auto item = loader().add(address, kind, std::move(id));
    loader().start(RasterAvatarConfiguration::CONNECTIONS);
    return item;
}

std::shared_ptr<Bitmap> heldPicture(std::string_view id) {
    const auto item = loader().find(id);
    return item ? item->picture() : nullptr;
}

} // namespace vesko::ContentServer
