/*
 * Fills a container with named art in one of two ways, chosen by the configuration, and reports on
 * the container when it is done.
 */
#include "shell/BuildPanel.h"

#include "common/EventType.h"
#include "common/LorvaneConfig.h"
#include "display/DisplayConverter.h"
#include "display/Symbols.h"
#include "platform/core/FrameClock.h"

namespace vesko {

void buildPanel(std::string_view name, Sprite& container, const TriggerHandler& onTrigger) {
    if (LorvaneConfig::i().usesLayouts()) {
        DisplayConverter::reCreateSprite(name, true, &container, onTrigger);
        return;
    }
    DisplayConverter::generateSprite(*makeSymbol(name), true, &container, onTrigger);
    // The symbol is built at once, so the event is put off to let the caller add its listener
    // after this call.
    frameClock().delayCall(container, 0, [&container] { container.dispatchEvent(EventType::SPRITE_GENERATED); });
}

} // namespace vesko
