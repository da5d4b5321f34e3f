#pragma once

#include "platform/net/Address.h"
#include "platform/net/BatchLoader.h"

#include <memory>
#include <string_view>

/// Where the avatar code gets its files from.
namespace vesko::ContentServer {

/// The address of a file below the revision path. `path` may come from a server.
Address addressOf(std::string_view path);

/// The batch loader that the avatar code shares.
BatchLoader& loader();
/// Queues a file on it, under `id` or else under its address, and makes sure that it is running.
std::shared_ptr<LoadItem> fetch(const Address& address, LoadKind kind, std::string id = {});
/// The picture that it holds under `id`; null when it holds none.
std::shared_ptr<Bitmap> heldPicture(std::string_view id);

} // namespace vesko::ContentServer
