#pragma once

#include "platform/core/Event.h"

#include <any>
#include <optional>
#include <string>

namespace vesko::halloween {

/// What a module tells its host.
struct DynamicModuleEvent {
    using Key = EventKey<DynamicModuleEvent>;

    /// Sent during construction, before a host can listen.
    static constexpr Key DMOD_INIT{"DMOD_INIT"};
    static constexpr Key DMOD_START{"DMOD_START"};
    /// The player has left.
    static constexpr Key DMOD_END{"DMOD_END"};
    /// The module is completed.
    static constexpr Key DMOD_FINISHED{"DMOD_FINISHED"};
    static constexpr Key DMOD_TERMINATE{"DMOD_TERMINATE"};
    static constexpr Key DMOD_GAME_STARTED{"DMOD_GAME_STARTED"};

    std::optional<std::string> moduleName = "";
    /// These two are set only when a module finishes with a reward.
    std::optional<std::string> gameId;
    std::any value;
};

} // namespace vesko::halloween
