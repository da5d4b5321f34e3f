#pragma once

#include "common/LorvaneConfig.h"

namespace vesko::ClientConfiguration {

inline constexpr int PURCHASED_BY_STAR = 0;
/// Bought with eCoins, which the shop's messages call green stars.
inline constexpr int PURCHASED_BY_GREENSTAR = 1;

/// The base address of the avatar configuration, item sheets and item sounds.
inline std::string RESOURCE_BASE() {
    return LorvaneConfig::i().REVISION_PATH();
}

} // namespace vesko::ClientConfiguration
