#pragma once

#include "platform/core/Object.h"
#include "rasteravatarmobile/config/ConfigurationDocuments.h"

#include <functional>
#include <optional>
#include <vector>

namespace vesko {

/// The copy of the configuration on the device. Its version record is removed before the first write and written after
/// the last, so it stands only beside a whole set of files from one download.
class ConfigurationCache final : public Object {
public:
    using Object::Object;

    /// None without a version record.
    std::optional<std::string> version() const;
    /// None when the key list or any document is missing or broken.
    std::optional<ConfigurationDocuments> read() const;
    /// Writes one document every tenth of a second, then calls `done`. After a failed write it calls `done` at once,
    /// and the next start downloads again.
    void save(ConfigurationDocuments documents, std::string version, std::function<void()> done);

private:
    struct Saving {
        ConfigurationDocuments documents;
        std::string version;
        std::function<void()> done;
    };

    void saveDocument(const std::shared_ptr<const Saving>& saving, std::size_t index);
};

} // namespace vesko
