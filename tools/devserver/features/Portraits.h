#pragma once

#include "devserver/Feature.h"

namespace vesko::devserver {

/// The players' pictures in both sizes, under "/mobile/zuzezozerurer/80x80/NAME.png" and ".../162x173/NAME.png". An
/// account without a picture of its own, such as one made by a registration, gets the newcomer's.
class Portraits final : public Feature {
public:
    explicit Portraits(Server& server);
};

} // namespace vesko::devserver
