/*
 * Finds the module's linked-in pictures and sounds by class name, after cutting off the package.
 * Pictures and sounds have separate registries, so the two kinds are looked up independently.
 */
#include "module/party/halloween2011/util/ModuleArt.h"

#include "display/Symbols.h"
#include "platform/audio/Sound.h"

namespace vesko::halloween::ModuleArt {

namespace {

constexpr AssetRegistry SYMBOLS{"HalloweenArt"};
constexpr AssetRegistry SOUNDS{"HalloweenSound"};

/// Names are unique within the module, so the registries leave the packages out.
std::string_view unqualified(std::string_view className) {
    // For "a.b.Bat" this gives "Bat". Without a dot, rfind returns npos, and adding 1 wraps to 0,
    // which keeps the whole name.
    return className.substr(className.rfind('.') + 1);
}

} // namespace

std::shared_ptr<vg::DisplayObject> make(std::string_view className) {
    return findSymbol(unqualified(className), SYMBOLS);
}

std::shared_ptr<vg::Clip> clip(std::string_view className) {
    return makeSymbol<vg::Clip>(unqualified(className), SYMBOLS);
}

std::shared_ptr<Sound> sound(std::string_view className) {
    const std::string_view name = unqualified(className);
    const auto bytes = SOUNDS.find(name);
    return bytes ? Sound::embedded(std::string(name), *bytes) : nullptr;
}

} // namespace vesko::halloween::ModuleArt
