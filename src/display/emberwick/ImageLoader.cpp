/*
 * Defers reading and decoding a PNG to a posted event-loop task, then reports the outcome under
 * the loader's id through one of two signals.
 */
#include "display/emberwick/ImageLoader.h"

#include "platform/bitmap/Png.h"
#include "platform/core/EventLoop.h"

namespace vesko {

void ImageLoader::load(const Folder& folder, const std::string& fileName) {
    eventLoop().post(this, [this, folder, fileName] {
        if (const std::optional<Bitmap> bitmap = decodePng(folder.read(fileName).value_or(""))) {
            complete.dispatch(_id, *bitmap);
        } else {
            failed.dispatch(_id);
        }
    });
}

} // namespace vesko
