#include "module/fashionshow/ui/TimerNotification.h"

#include "platform/gpu/TextField.h"
#include "shell/BuildPanel.h"

namespace vesko {

TimerNotification::TimerNotification() {
    buildPanel("TimerNotificationMC", *this);
}

std::shared_ptr<TextField> TimerNotification::theme() const {
    return childAs<TextField>("theme");
}

std::shared_ptr<TextField> TimerNotification::timeLeft() const {
    return childAs<TextField>("timeLeft");
}

} // namespace vesko
