#pragma once

#include "rasteravatarmobile/items/SheetCell.h"

#include <map>
#include <string>

namespace vesko {

/// Turns downloaded files into sheets. A room full of avatars wears the same few faces and bodies, so a file that is
/// already in use is neither decoded nor stored a second time.
class SheetDecoder {
public:
    /// Null when the bytes are no picture.
    Sheet decode(const std::string& path, std::string_view bytes);

private:
    struct InUse {
        std::size_t fingerprint = 0;
        std::weak_ptr<const Bitmap> sheet;
    };

    std::map<std::string, InUse> _byPath;
};

} // namespace vesko
