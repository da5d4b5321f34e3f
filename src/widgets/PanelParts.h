#pragma once

#include "platform/gpu/Sprite.h"

namespace vesko {

class Texture;

// The named parts of a built panel. Only direct children are found, and a missing container or part is ignored.

void showPart(Weak<Sprite> container, std::string_view name, bool visible);
/// A text that is too long for its field is set smaller.
void setPartText(Weak<Sprite> container, std::string_view name, std::string_view text);
/// Replaces what the holder shows by the texture, centred on its origin. Null just empties the holder.
void showCentred(Weak<Sprite> holder, const std::shared_ptr<Texture>& texture);

/// Closes a screen that opened behind the loading cover: takes it off the dialog stack once it has been shown there,
/// or else takes the cover down, and tears its panel down. A null panel is ignored.
void closeScreenPanel(const Sprite* screen, bool shown, const std::shared_ptr<Sprite>& panel);

/// The name of the button that a trigger came from.
std::string pressedName(Event& trigger);

} // namespace vesko
