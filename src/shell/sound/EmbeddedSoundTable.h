#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace vesko {

class Sound;

/// The sounds of one registry of those compiled into the app, each kept by name once it has been asked for to keep.
class EmbeddedSoundTable {
public:
    explicit EmbeddedSoundTable(std::string_view registry = "EmbeddedSound") : _registry(registry) {}

    /// Null when the registry has none of that name. With `keep` a sound that is new to the table stays in it.
    std::shared_ptr<Sound> get(std::string_view name, bool keep);
    /// Null unless the sound has been kept.
    std::shared_ptr<Sound> kept(std::string_view name) const;
    void clear() { _sounds.clear(); }

private:
    std::string _registry;
    std::map<std::string, std::shared_ptr<Sound>, std::less<>> _sounds;
};

} // namespace vesko
