#pragma once

#include "devserver/Feature.h"

namespace vesko::devserver {

/// The items that an avatar falls back on, from the data file's "defaults".
class DefaultItems final : public Feature {
public:
    explicit DefaultItems(Server& server);
};

} // namespace vesko::devserver
