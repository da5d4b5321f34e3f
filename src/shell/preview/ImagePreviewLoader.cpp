/*
 * Builds a picture's address from the player's name and the mode, and queues it on a batch loader
 * that all instances share. When the item is done, onDone() frees its id and sends the event.
 */
#include "shell/preview/ImagePreviewLoader.h"

#include "common/LorvaneConfig.h"
#include "platform/net/BatchLoader.h"

namespace vesko {

namespace {

constexpr int CONNECTIONS = 10;

BatchLoader& sharedLoader() {
    return BatchLoader::named("BuddyImageLoader");
}

} // namespace

void ImagePreviewLoader::start(std::string username, std::string_view mode) {
    _username = std::move(username);
    const LorvaneConfig& config = LorvaneConfig::i();
    // For the name "ann" the path ends in "80x80/ann.png" with `MODE_IDFONE`, and in
    // "162x173/ann.png" with any other mode.
    const Address address = Address(config.PREVIEW_SERVER)
                                .path("/mobile/zuzezozerurer")
                                .segment(mode == MODE_IDFONE ? "80x80" : "162x173")
                                .segment(_username + ".png")
                                .query(config.LOGIN_SESSION);

    const auto item = sharedLoader().add(address, LoadKind::Picture, "PREVIEW_" + _username);
    // The callback holds a reference to this object, which is what keeps it alive without an
    // owner.
    item->whenDone(this, [self = shared(this)](const LoadItem& done) { self->onDone(done); });
    sharedLoader().start(CONNECTIONS);
}

void ImagePreviewLoader::onDone(const LoadItem& item) {
    const PreviewPicture picture{item.picture(), _username};
    // A later request for the same player has taken the id over, and must not be stopped.
    if (sharedLoader().find(item.id()).get() == &item)
        sharedLoader().take(item.id());
    dispatchEvent(picture.png ? COMPLETE : ERROR, picture);
}

} // namespace vesko
