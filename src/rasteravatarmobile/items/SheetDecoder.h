#pragma once

#include "rasteravatarmobile/items/SheetCell.h"

#include <functional>
#include <list>
#include <map>
#include <string>

namespace vesko {

/// Turns downloaded files into sheets. A room full of avatars wears the same few faces and bodies, and players come
/// and go all the time, so a file that is in use, or was lately, is neither fetched, decoded nor stored a second time.
class SheetDecoder {
public:
    /// The pixels of the sheets that are kept after their last wearer has gone, at most: a few large costumes and every
    /// face and body.
    static constexpr std::size_t KEPT_BYTES = 32 << 20;

    /// Null when the bytes are no picture.
    Sheet decode(const std::string& address, std::string_view bytes);
    /// The sheet of that address that is in use or kept; null when there is none.
    Sheet held(const std::string& address);
    /// A sheet made from `source` by `make`, once for everybody who asks under the same key while it is in use or kept.
    Sheet derived(const Sheet& source, const std::string& key, const std::function<Bitmap()>& make);

private:
    struct InUse {
        std::size_t fingerprint = 0;
        std::weak_ptr<const Bitmap> sheet;
        /// What a derived sheet was made from.
        std::weak_ptr<const Bitmap> source;
    };

    /// Puts the sheet first among those kept, and lets the least lately used go while they are too many.
    void keep(const Sheet& sheet);

    std::map<std::string, InUse> _byAddress;
    std::list<Sheet> _kept;
    std::size_t _keptBytes = 0;
};

} // namespace vesko
