/*
 * Looks the name up among the registry's compiled-in bytes, and makes a sound of what it finds.
 */
#include "shell/sound/EmbeddedSound.h"

#include "display/AssetRegistry.h"
#include "platform/audio/Sound.h"

namespace vesko {

std::shared_ptr<Sound> embeddedSound(std::string_view name, std::string_view registry) {
    const auto bytes = AssetRegistry(registry).find(name);
    return bytes ? Sound::embedded(std::string(name), *bytes) : nullptr;
}

} // namespace vesko
