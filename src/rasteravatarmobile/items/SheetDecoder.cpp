#include "rasteravatarmobile/items/SheetDecoder.h"

#include "platform/bitmap/Png.h"

namespace vesko {

Sheet SheetDecoder::decode(const std::string& path, std::string_view bytes) {
    const std::size_t fingerprint = std::hash<std::string_view>()(bytes);
    InUse& known = _byPath[path];
    if (Sheet sheet = known.sheet.lock(); sheet && known.fingerprint == fingerprint)
        return sheet;

    auto picture = decodePng(bytes);
    if (!picture)
        return nullptr;
    const auto sheet = std::make_shared<const Bitmap>(std::move(*picture));
    known = {fingerprint, sheet};
    return sheet;
}

} // namespace vesko
