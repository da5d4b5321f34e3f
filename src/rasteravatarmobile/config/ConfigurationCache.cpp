/*
 * Stores the parsed configuration as one text file per slot, beside a key list and a version
 * record. `save` walks through the file table in delayed steps, and `read` accepts the result only
 * if the key list still matches that table. Callers compare `version` first, then `read`.
 */
#include "rasteravatarmobile/config/ConfigurationCache.h"

#include "platform/core/FrameClock.h"
#include "platform/core/Text.h"
#include "platform/io/Files.h"
#include "rasteravatarmobile/config/RasterAvatarConfiguration.h"
#include "shell/store/LocalSaver.h"

namespace vesko {
namespace {

constexpr std::string_view FOLDER = RasterAvatarConfiguration::RASTER_AVATAR;
constexpr std::string_view VERSION_RECORD = "avatarVersion";
constexpr std::string_view KEY_LIST = "keyString";
constexpr double SECONDS_BETWEEN_WRITES = 0.1;
constexpr const auto& FILES = ConfigurationDocuments::PAIRS;

std::optional<std::string> load(std::string_view name) {
    if (!LocalSaver::i().checkExist(name, FOLDER))
        return std::nullopt;
    auto text = LocalSaver::i().loadText(name, FOLDER);
    if (!text)
        return std::nullopt;
    return std::move(*text);
}

bool store(std::string_view name, std::string_view text) {
    return LocalSaver::i().saveText(name, FOLDER, text);
}

// Joined files repeat their target's slot, so the list has fifteen entries for thirteen documents.
// It changes with the table, which makes `read` refuse a copy saved under a different one.
std::string keyList() {
    std::vector<std::string> slots;
    for (const ConfigurationFile& file : FILES)
        slots.push_back(file.slot());
    return join(slots, "|");
}

} // namespace

std::optional<std::string> ConfigurationCache::version() const {
    return load(VERSION_RECORD);
}

std::optional<ConfigurationDocuments> ConfigurationCache::read() const {
    if (load(KEY_LIST) != keyList())
        return std::nullopt;

    ConfigurationDocuments documents;
    for (const ConfigurationFile& file : FILES) {
        // A joined file's entries were saved inside its target.
        if (file.joinTarget.empty() && !documents.add(file, load(file.slot()).value_or("")))
            return std::nullopt;
    }
    return documents;
}

void ConfigurationCache::save(ConfigurationDocuments documents, std::string version, std::function<void()> done) {
    // If the old record cannot be removed, nothing is written, so the old version never stands
    // beside new files.
    if (!files().cache().sub(FOLDER).remove(VERSION_RECORD)) {
        done();
        return;
    }
    // The steps share one `Saving`, which lives until the last delayed call has let go of it.
    saveDocument(std::make_shared<const Saving>(Saving{std::move(documents), std::move(version), std::move(done)}), 0);
}

void ConfigurationCache::saveDocument(const std::shared_ptr<const Saving>& saving, std::size_t index) {
    const std::string slot = FILES[index].slot();
    // A joined file writes its target's complete document a second time, with the same content.
    const bool written = store(slot, saving->documents.text(slot));
    if (written && index + 1 < FILES.size()) {
        frameClock().delayCall(this, SECONDS_BETWEEN_WRITES,
                               [this, saving, index] { saveDocument(saving, index + 1); });
        return;
    }
    // The version goes last: a failure before it leaves no record, and `version` then answers
    // none.
    if (written && store(KEY_LIST, keyList()))
        store(VERSION_RECORD, saving->version);
    saving->done();
}

} // namespace vesko
