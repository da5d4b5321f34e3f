#pragma once

#include "shell/preview/ImagePreviewLoader.h"

namespace vesko {

/// Starts the download of a player's picture. Listen on the result, which need not be kept:
///
///     BuddyImageLoader::i().get80x80(name)->addEventListener(ImagePreviewLoader::COMPLETE, this, &Card::onPicture);
class BuddyImageLoader {
public:
    static BuddyImageLoader& i();

    /// For the buddy list.
    std::shared_ptr<ImagePreviewLoader> get162x173(std::string username) const;
    /// For the ID phone.
    std::shared_ptr<ImagePreviewLoader> get80x80(std::string username) const;
};

} // namespace vesko
