/*
 * Turns a choice between two picture sizes into a mode, and hands back a loader of its own for
 * each request.
 */
#include "shell/preview/BuddyImageLoader.h"

#include "platform/core/Services.h"

namespace vesko {

namespace {

// The loader has been started by the time the caller gets it, so all that is left to do is listen.
std::shared_ptr<ImagePreviewLoader> request(std::string username, std::string_view mode) {
    auto loader = std::make_shared<ImagePreviewLoader>();
    loader->start(std::move(username), mode);
    return loader;
}

} // namespace

BuddyImageLoader& BuddyImageLoader::i() {
    return instance<BuddyImageLoader>();
}

std::shared_ptr<ImagePreviewLoader> BuddyImageLoader::get162x173(std::string username) const {
    return request(std::move(username), ImagePreviewLoader::MODE_BUDDY);
}

std::shared_ptr<ImagePreviewLoader> BuddyImageLoader::get80x80(std::string username) const {
    return request(std::move(username), ImagePreviewLoader::MODE_IDFONE);
}

} // namespace vesko
