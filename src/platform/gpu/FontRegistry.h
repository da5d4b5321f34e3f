#pragma once

#include "platform/gpu/BitmapFont.h"

#include <string>

namespace vesko {

/// The bitmap fonts that text fields can name. Fields that exist already follow a change.
class FontRegistry {
public:
    /// Replaces a font of the same name; null is ignored.
    void add(std::string name, std::shared_ptr<BitmapFont> font);
    /// The font's sheet goes with the last text that shows it.
    void remove(std::string_view name);
    std::shared_ptr<BitmapFont> find(std::string_view name) const;

    /// Changes with every font added or removed.
    int revision() const { return _revision; }

private:
    std::map<std::string, std::shared_ptr<BitmapFont>, std::less<>> _fonts;
    int _revision = 0;
};

/// The running app's bitmap fonts.
FontRegistry& fonts();

} // namespace vesko
