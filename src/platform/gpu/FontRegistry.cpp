/*
 * Keeps bitmap fonts by name and raises a revision number on each change, by which a holder of an
 * earlier lookup can tell that it is out of date.
 */
#include "platform/gpu/FontRegistry.h"

#include "platform/core/Services.h"
#include "platform/gpu/DrawnChanges.h"

namespace vesko {

void FontRegistry::add(std::string name, std::shared_ptr<BitmapFont> font) {
    if (!font)
        return;
    _fonts.insert_or_assign(std::move(name), std::move(font));
    ++_revision;
    DrawnChanges::note();
}

void FontRegistry::remove(std::string_view name) {
    // Removing an unknown name leaves the revision alone and causes no redraw.
    if (_fonts.erase(std::string(name)) > 0) {
        ++_revision;
        DrawnChanges::note();
    }
}

std::shared_ptr<BitmapFont> FontRegistry::find(std::string_view name) const {
    const auto found = _fonts.find(name);
    return found == _fonts.end() ? nullptr : found->second;
}

FontRegistry& fonts() {
    return instance<FontRegistry>();
}

} // namespace vesko
