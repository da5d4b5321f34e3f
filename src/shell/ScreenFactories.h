#pragma once

#include "platform/core/Services.h"

#include <functional>
#include <memory>

namespace vesko {

class IGameHost;
class IIDFone;
class IWorldLayer;
class Module;

/// How the engine makes what lies in the layers above it. `app/Wiring.cpp` fills this in.
struct ScreenFactories {
    template <class T>
    using Factory = std::function<std::shared_ptr<T>()>;

    // Made once and kept.
    Factory<IWorldLayer> worldLayer;
    Factory<IIDFone> idFone;
    Factory<Module> worldMap;
    Factory<IGameHost> gameHost;

    // Made for each opening, and held until `Module::shutDown` has run.
    Factory<Module> inventory;
    Factory<Module> shop;
    Factory<Module> buddy;
    Factory<Module> setting;
    Factory<Module> registration;
    Factory<Module> whatIsLorvane;
};

inline ScreenFactories& screenFactories() {
    return instance<ScreenFactories>();
}

/// Fills `slot` from `factory` unless it is filled already. False when it is still empty afterwards.
template <class T>
bool makeOnce(std::shared_ptr<T>& slot, const ScreenFactories::Factory<T>& factory) {
    if (!slot && factory)
        slot = factory();
    return slot != nullptr;
}

} // namespace vesko
