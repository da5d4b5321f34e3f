#include "rasteravatarmobile/items/SheetDecoder.h"

#include "platform/bitmap/Png.h"

namespace vesko {

namespace {

std::size_t bytesOf(const Bitmap& sheet) {
    return static_cast<std::size_t>(sheet.width()) * static_cast<std::size_t>(sheet.height()) * 4;
}

} // namespace

Sheet SheetDecoder::decode(const std::string& address, std::string_view bytes) {
    const std::size_t fingerprint = std::hash<std::string_view>()(bytes);
    InUse& known = _byAddress[address];
    if (Sheet sheet = known.sheet.lock(); sheet && known.fingerprint == fingerprint) {
        keep(sheet);
        return sheet;
    }

    auto picture = decodePng(bytes);
    if (!picture)
        return nullptr;
    const auto sheet = std::make_shared<const Bitmap>(std::move(*picture));
    known = {fingerprint, sheet};
    keep(sheet);
    return sheet;
}

Sheet SheetDecoder::held(const std::string& address) {
    const auto known = _byAddress.find(address);
    Sheet sheet = known == _byAddress.end() ? nullptr : known->second.sheet.lock();
    if (sheet)
        keep(sheet);
    return sheet;
}

Sheet SheetDecoder::derived(const Sheet& source, const std::string& key, const std::function<Bitmap()>& make) {
    InUse& known = _byAddress[key];
    if (Sheet sheet = known.sheet.lock(); sheet && known.source.lock() == source) {
        keep(sheet);
        return sheet;
    }
    const auto sheet = std::make_shared<const Bitmap>(make());
    known = {.sheet = sheet, .source = source};
    keep(sheet);
    return sheet;
}

void SheetDecoder::keep(const Sheet& sheet) {
    if (const auto kept = std::ranges::find(_kept, sheet); kept != _kept.end()) {
        _kept.splice(_kept.begin(), _kept, kept);
        return;
    }
    _kept.push_front(sheet);
    _keptBytes += bytesOf(*sheet);
    while (_keptBytes > KEPT_BYTES && _kept.size() > 1) {
        _keptBytes -= bytesOf(*_kept.back());
        _kept.pop_back();
    }
}

} // namespace vesko
