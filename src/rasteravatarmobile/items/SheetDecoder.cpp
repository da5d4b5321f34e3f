/*
 * Makes sheets from PNG bytes or from other sheets, and shares each one by key. Both ways in go
 * through one routine, which first looks for a living sheet, then makes one at once or passes the
 * work to the picture worker. The map by address only watches sheets through weak pointers; the
 * list of kept sheets is what holds them after their last wearer, up to a limit in bytes.
 */
#include "rasteravatarmobile/items/SheetDecoder.h"

#include "platform/bitmap/Png.h"

namespace vesko {

namespace {

std::size_t bytesOf(const Bitmap& sheet) {
    // Four bytes a pixel, widened before multiplying so that the product is not an int: 512 by 512
    // counts as 1 MiB, and 32 such sheets just fit in the limit.
    return static_cast<std::size_t>(sheet.width()) * static_cast<std::size_t>(sheet.height()) * 4;
}

} // namespace

void SheetDecoder::decode(Owner owner, const std::string& address, std::string bytes, Arrived done) {
    // Fingerprint and size are taken before the lambda below moves the bytes away. Bytes without a
    // readable size count as small and are tried within this call.
    const std::size_t fingerprint = std::hash<std::string_view>()(bytes);
    const auto size = measurePng(bytes);
    make(
        address, {.fingerprint = fingerprint}, size && large(std::int64_t{size->width} * size->height),
        [bytes = std::move(bytes)] { return decodePng(bytes).value_or(Bitmap()); }, std::move(owner), std::move(done));
}

Sheet SheetDecoder::held(const std::string& address) {
    const auto known = _byAddress.find(address);
    Sheet sheet = known == _byAddress.end() ? nullptr : known->second.sheet.lock();
    // Asking counts as use and moves the sheet to the front of those kept.
    if (sheet)
        keep(sheet);
    return sheet;
}

void SheetDecoder::derived(Owner owner, const Sheet& source, const std::string& key, PictureWorker::Work make,
                           Arrived done, bool mayWait) {
    // The work holds the source until it is over, so that no other picture can take its address meanwhile.
    this->make(
        key, {.source = source}, mayWait && large(std::int64_t{source->width()} * source->height()),
        [make = std::move(make), source] { return make(); }, std::move(owner), std::move(done));
}

void SheetDecoder::make(const std::string& key, const InUse& from, bool aside, PictureWorker::Work work, Owner owner,
                        Arrived done) {
    const Sheet source = from.source.lock();
    // The key alone is not enough: new bytes at an old address, or another source under the same
    // key, must not get the earlier sheet. A new entry made by this lookup has no sheet, so it
    // falls through.
    if (const InUse& known = _byAddress[key]; known.fingerprint == from.fingerprint && known.source.lock() == source) {
        if (Sheet sheet = known.sheet.lock()) {
            keep(sheet);
            done(std::move(sheet));
            return;
        }
    }
    const auto made = [this, key, from](Bitmap picture) {
        // An empty picture becomes null and is not recorded, so the next request tries again.
        Sheet sheet = picture.isEmpty() ? nullptr : std::make_shared<const Bitmap>(std::move(picture));
        if (sheet) {
            _byAddress[key] = {.fingerprint = from.fingerprint, .sheet = sheet, .source = from.source};
            keep(sheet);
        }
        return sheet;
    };
    if (!aside) {
        done(made(work()));
        return;
    }

    const Making making{key, from.fingerprint, source.get()};
    auto [waiting, first] = _underWay.try_emplace(making);
    waiting->second.push_back({std::move(owner), std::move(done)});
    // Only the first to ask starts the work; later ones just join the list.
    if (!first)
        return;
    pictureWorker().make(this, std::move(work), [this, making, made](Bitmap picture) {
        const Sheet sheet = made(std::move(picture));
        const auto waiting = _underWay.find(making);
        if (waiting == _underWay.end())
            return;
        // The list is taken out and its entry erased before anybody is called, because a callback
        // may ask for sheets again and change the map.
        const std::vector<Waiter> waiters = std::move(waiting->second);
        _underWay.erase(waiting);
        for (const Waiter& waiter : waiters) {
            if (const auto pin = waiter.owner.lock())
                waiter.done(sheet);
        }
    });
}

void SheetDecoder::keep(const Sheet& sheet) {
    if (const auto kept = std::ranges::find(_kept, sheet); kept != _kept.end()) {
        // Splicing moves the entry without adding it twice, so the byte count stays right.
        _kept.splice(_kept.begin(), _kept, kept);
        return;
    }
    _kept.push_front(sheet);
    _keptBytes += bytesOf(*sheet);
    // The newest sheet stays even when it is over the limit by itself.
    while (_keptBytes > KEPT_BYTES && _kept.size() > 1) {
        _keptBytes -= bytesOf(*_kept.back());
        _kept.pop_back();
    }
}

} // namespace vesko
