#pragma once

#include "display/TriggerHandler.h"

#include <string_view>

namespace vesko {

class Sprite;

/// Builds the named art with all its parts into `container`: from its layout or from its vector symbol, as
/// `LorvaneConfig::ASSET_MODE` says. Either way `SPRITE_GENERATED` follows on the container, never inside this call.
void buildPanel(std::string_view name, Sprite& container, const TriggerHandler& onTrigger = {});

} // namespace vesko
