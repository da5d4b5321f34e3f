#pragma once

#include "platform/bitmap/PictureWorker.h"
#include "rasteravatarmobile/items/SheetCell.h"

#include <functional>
#include <list>
#include <map>
#include <string>
#include <tuple>

namespace vesko {

/// Turns downloaded files into sheets. A room full of avatars wears the same few faces and bodies, and players come
/// and go all the time, so a file that is in use, or was lately, is neither fetched, decoded nor stored a second time.
///
/// A large sheet, a costume of many cells, takes longer to decode and to colour than a frame has: that is done by the
/// picture worker, and the sheet is handed on in a later poll. Whoever asks for it meanwhile waits for the same one.
class SheetDecoder : public Object {
public:
    /// The pixels of the sheets that are kept after their last wearer has gone, at most: a few large costumes and every
    /// face and body.
    static constexpr std::size_t KEPT_BYTES = 32 << 20;
    /// Sheets of this many pixels or more are made beside the app's thread. Decoding and colouring a quarter of a
    /// million pixels takes some 10 ms on a desktop; faces and bodies are a tenth of that.
    static constexpr std::int64_t ASIDE_FROM_PIXELS = 256 * 1024;

    /// Null when there was no picture.
    using Arrived = std::function<void(Sheet sheet)>;

    /// Calls `done` with the sheet of the bytes, null when they are no picture: within this call for a small sheet or
    /// one that is held, in a later poll for a large one; never once the owner has ended.
    void decode(Owner owner, const std::string& address, std::string bytes, Arrived done);
    /// The sheet of that address that is in use or kept; null when there is none.
    Sheet held(const std::string& address);
    /// Calls `done` with a sheet made from `source` by `make`, once for everybody who asks under the same key while it
    /// is under way, in use or kept: as `decode` does, beside the app's thread for a large source when `mayWait`, and
    /// within this call otherwise. `make` may run on the worker's thread, so it holds what it reads.
    void derived(Owner owner, const Sheet& source, const std::string& key, PictureWorker::Work make, Arrived done,
                 bool mayWait = true);

private:
    struct InUse {
        std::size_t fingerprint = 0;
        std::weak_ptr<const Bitmap> sheet;
        /// What a derived sheet was made from.
        std::weak_ptr<const Bitmap> source;
    };
    struct Waiter {
        Owner owner;
        Arrived done;
    };
    /// A sheet under way, by its key and what it is made from: the file's fingerprint, or the source.
    using Making = std::tuple<std::string, std::size_t, const Bitmap*>;

    static bool large(std::int64_t pixels) { return pixels >= ASIDE_FROM_PIXELS; }
    /// Hands `done` the sheet that `work` makes from `from` under `key`: the one held, if there is one; else made at
    /// once, or on the worker when `aside`, for `done` and whoever asks for the same meanwhile.
    void make(const std::string& key, const InUse& from, bool aside, PictureWorker::Work work, Owner owner,
              Arrived done);
    /// Puts the sheet first among those kept, and lets the least lately used go while they are too many.
    void keep(const Sheet& sheet);

    std::map<std::string, InUse> _byAddress;
    std::map<Making, std::vector<Waiter>> _underWay;
    std::list<Sheet> _kept;
    std::size_t _keptBytes = 0;
};

} // namespace vesko
