#pragma once

#include "display/AssetRegistry.h"
#include "platform/io/Folder.h"
#include "platform/vg/Renderings.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <thread>

namespace vesko {

/// The vector art's drawings that are the same on every run: those that the build drew ahead, in a registry of the
/// archive, and those drawn since, each kept in a file of its own beside the atlases' cache for the runs after.
///
/// A file is written whole under a temporary name and renamed, off the app's thread, so that keeping a drawing costs a
/// frame no more than a copy of its pixels. A file that cannot be read is deleted, and its drawing made again.
class RenderingStore : public vg::Renderings {
public:
    /// The folder of the cache that keeps the drawings.
    static constexpr std::string_view FOLDER = "renderings";

    RenderingStore(AssetRegistry baked, Folder folder);
    /// Writes what is still waiting.
    ~RenderingStore() override;

    std::optional<vg::Rendering> find(const std::string& key) override;
    void keep(const std::string& key, const vg::Rendering& rendering) override;

    /// Returns when every drawing kept so far is on disk.
    void flush();

private:
    struct Pending {
        std::string key;
        std::vector<std::uint32_t> pixels;
        int width;
        int height;
        int x;
        int y;
    };

    void writeAll();

    AssetRegistry _baked;
    Folder _folder;
    std::set<std::string, std::less<>> _kept;

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Pending> _queue;
    bool _writing = false;
    bool _ending = false;
    std::thread _writer;
};

/// The drawings that the build makes of the art that the client draws at start and in its rooms.
inline constexpr AssetRegistry EmbeddedRendering{"EmbeddedRendering"};

} // namespace vesko
