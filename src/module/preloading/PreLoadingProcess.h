#pragma once

#include "platform/core/EventDispatcher.h"

namespace vesko {

/// Brings up, once in a run, what must exist before anybody can log in: the fonts, the engine's cache, the HUD and
/// the avatar service. It sends `DisplayEvent::COMPLETE` when all of them are ready.
class PreLoadingProcess final : public EventDispatcher {
public:
    void start();
    /// Registers the bitmap fonts; `start` does it too.
    static void initFont();

    bool loaded() const { return _loaded; }
    void setLoaded(bool loaded) { _loaded = loaded; }

private:
    void onEngineCached();
    void onAvatarsReady();

    bool _loaded = false;
};

} // namespace vesko
