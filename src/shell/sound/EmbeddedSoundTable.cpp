/*
 * Searches the kept sounds first, and goes to the registry only for a name that is not among them.
 */
#include "shell/sound/EmbeddedSoundTable.h"

#include "shell/sound/EmbeddedSound.h"

namespace vesko {

std::shared_ptr<Sound> EmbeddedSoundTable::get(std::string_view name, bool keep) {
    if (auto known = kept(name))
        return known;
    auto sound = embeddedSound(name, _registry);
    // A missing sound is not recorded, so its name is looked up afresh each time.
    if (sound && keep)
        _sounds.emplace(name, sound);
    return sound;
}

std::shared_ptr<Sound> EmbeddedSoundTable::kept(std::string_view name) const {
    const auto known = _sounds.find(name);
    return known == _sounds.end() ? nullptr : known->second;
}

} // namespace vesko
