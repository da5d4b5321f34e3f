#include "module/fashionshow/ui/TimerNotification.h"

#include "common/EventType.h"
#include "platform/gpu/TextField.h"
#include "shell/BuildPanel.h"

namespace vesko {

TimerNotification::TimerNotification() {
    addEventListener(EventType::SPRITE_GENERATED, this, [this] {
        if (const auto text = theme())
            text->setShrinksToFit(true);
    });
    buildPanel("TimerNotificationMC", *this);
}

std::shared_ptr<TextField> TimerNotification::theme() const {
    return childAs<TextField>("theme");
}

std::shared_ptr<TextField> TimerNotification::timeLeft() const {
    return childAs<TextField>("timeLeft");
}

} // namespace vesko
