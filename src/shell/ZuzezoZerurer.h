#pragma once

#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/window/Key.h"

#include <functional>

namespace vesko {

class DisplayObject;

/// The app's entry: it shows the start-up picture and brings up the root screen, and from then on turns the device's
/// lifecycle and hardware keys into events on the runtime. Make it before the runtime is launched.
class ZuzezoZerurer final : public Object {
public:
    explicit ZuzezoZerurer(std::function<std::shared_ptr<DisplayObject>()> makeRoot);

private:
    void onContextCreated();
    void onActive();
    void onDeactive();
    void onKeyDown(Event& event, const Key& key);
    void askToQuit();
};

} // namespace vesko
