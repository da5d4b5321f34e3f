// One dressed avatar, beside the same cells blended whole by pixman directly.
// composite/ours is to take at most 1.2 times as long as composite/pixman.

#include "common/LorvaneConfig.h"
#include "devserver/Options.h"
#include "devserver/WebServer.h"
#include "platform/core/EventLoop.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Services.h"
#include "platform/io/Files.h"
#include "rasteravatarmobile/MobileAvatarModule.h"
#include "rasteravatarmobile/avatar/RasterAvatar.h"
#include "rasteravatarmobile/config/RasterAvatarConfiguration.h"
#include "rasteravatarmobile/util/RasterAvatarDataUtil.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <pixman.h>

namespace vesko {
namespace {

constexpr const char* HOST = "127.0.5.1";
constexpr int PORT = 8090;
// At this many frames runUntil gives up without a word, so its callers have to check what they
// waited for.
constexpr int PATIENCE_IN_FRAMES = 600;

// Builds the player by hand, with no login and no server reply. Each path follows from its row:
// the first gives /female/HAR2/girl-hair-03.png, which must exist in the content folder.
std::shared_ptr<User> dressedGirl() {
    const struct {
        const char *folder, *type, *name;
    } outfit[] = {{"female", "HAR2", "girl-hair-03"},
                  {"female", "SHRT", "girl-top-01"},
                  {"female", "PANT", "girl-bottom-01"},
                  {"female", "SHOE", "girl-shoes-01"},
                  {"uni", "AIRB", "uni-board-01"}};

    auto user = std::make_shared<User>();
    user->gender = "female";
    for (const auto& [folder, type, name] : outfit) {
        Asset& asset = *user->avatar->userAssetsList.emplace_back(std::make_shared<UserAsset>())->asset;
        asset.gender = folder;
        asset.type = type;
        asset.name = name;
        asset.pathUrl = fmt::format("/{}/{}/{}.png", folder, type, name);
    }
    return user;
}

// Checks `done` before each frame, so nothing runs when it already holds. The inner loop polls
// without stepping the clock, so work still under way uses up none of the 600 frames.
void runUntil(const std::function<bool()>& done) {
    for (int frame = 0; frame < PATIENCE_IN_FRAMES && !done(); ++frame) {
        eventLoop().step(FrameClock::FRAME);
        while (eventLoop().busy())
            eventLoop().poll();
    }
}

/// Assembles the avatar from the baked content. Null when any of its sheets is missing.
std::shared_ptr<RasterAvatar> assembleAvatar() {
    const std::filesystem::path content = devserver::Options().contentFolder;
    std::recursive_mutex lock;
    // Serves the sheets only until this function returns, so all of them must have arrived by
    // then. The lock is declared first because the server holds on to it.
    const devserver::WebServer server(HOST, PORT, content, lock);
    files().setDataDir(content.parent_path() / "bench-data");
    LorvaneConfig::i().FILE_SERVER = fmt::format("http://{}:{}", HOST, PORT);

    MobileAvatarModule service;
    runUntil([] { return RasterAvatarConfiguration::i().cached(); });
    const auto loader = service.addAvatar(dressedGirl());
    loader->start();
    runUntil([&] { return loader->isLoaded(); });

    const auto avatar = std::static_pointer_cast<RasterAvatar>(loader->avatar());
    const auto hasSheet = [](const auto& item) { return item->bitmap() != nullptr; };
    // A finished load is not enough, as a single item may still lack its sheet and would make the
    // comparison cheaper than it should be.
    return avatar->loaded() && std::ranges::all_of(avatar->container()->childComponentList(), hasSheet) ? avatar
                                                                                                        : nullptr;
}

// Runs either way of drawing under the same conditions. What the last round left in `target` must
// equal the avatar's own picture, so a fast but wrong result is reported as an error.
void measure(benchmark::State& state, void (*composite)(benchmark::State&, const RasterContainer&, PlacedBitmap&)) {
    Services services;
    const auto avatar = assembleAvatar();
    if (!avatar) {
        state.SkipWithError("the avatar did not load");
        return;
    }
    PlacedBitmap target = avatar->bitmap();
    composite(state, *avatar->container(), target);
    if (target.pixels != avatar->bitmap().pixels)
        state.SkipWithError("the picture came out differently");
}

void ours(benchmark::State& state, const RasterContainer& container, PlacedBitmap& target) {
    for (auto _ : state) {
        // Each round starts from an empty picture, or half-transparent pixels would build up. The
        // clearing is timed, as the fill is in pixmanAlone.
        target.pixels.clear();
        container.blit(target, 0);
    }
}
BENCHMARK_CAPTURE(measure, ours, ours)->Name("composite/ours");

// Uses the bitmap's pixels in place, so the bitmap must outlive the image. The row length is in
// bytes: 400 for a width of 100.
std::shared_ptr<pixman_image_t> wrap(const Bitmap& bitmap) {
    auto* bits = const_cast<std::uint32_t*>(bitmap.premultiplied().data());
    return {pixman_image_create_bits(PIXMAN_a8r8g8b8, bitmap.width(), bitmap.height(), bits, bitmap.width() * 4),
            pixman_image_unref};
}

// Works out the cells before the timing starts, so that only the fill and the blending count.
void pixmanAlone(benchmark::State& state, const RasterContainer& container, PlacedBitmap& target) {
    struct WholeCell {
        std::shared_ptr<pixman_image_t> sheet;
        IntRect area;
        int x;
        int y;
    };
    std::vector<WholeCell> cells;
    for (const CellCopy& copy : container.copies(target, 0)) {
        const auto& item = **std::ranges::find(container.childComponentList(), copy.source, &RasterAvatarItem::bitmap);
        const IntRect safe = toPixels(item.safeBounds());
        // Widens the copied part to the item's whole cell. With safe bounds at 10,20, bounds at
        // 0,0 and a copy from 210,20 to 110,70, the cell starts at 200,0 in the sheet and lands at
        // 100,50, so the copied pixels still fall on 110,70.
        const IntRect cell = toPixels(item.bounds()).moved(copy.area.x - safe.x, copy.area.y - safe.y);
        cells.push_back({wrap(*copy.source), cell, copy.x - safe.x, copy.y - safe.y});
    }

    const auto destination = wrap(target.pixels);
    for (auto _ : state) {
        // Here the row length counts 32-bit words, not bytes as in wrap.
        pixman_fill(pixman_image_get_data(destination.get()), target.width(), 32, 0, 0, target.width(), target.height(),
                    0);
        for (const auto& [sheet, area, x, y] : cells) {
            pixman_image_composite32(PIXMAN_OP_OVER, sheet.get(), nullptr, destination.get(), area.x, area.y, 0, 0, x,
                                     y, area.width, area.height);
        }
    }
}
BENCHMARK_CAPTURE(measure, pixman, pixmanAlone)->Name("composite/pixman");

} // namespace
} // namespace vesko
