#include "module/fashionshow/ui/TimeLeft.h"

#include "platform/gpu/TextField.h"
#include "shell/BuildPanel.h"

namespace vesko {

TimeLeft::TimeLeft() {
    buildPanel("TimeLeftClockMC", *this);
}

std::shared_ptr<TextField> TimeLeft::statusText() const {
    return childAs<TextField>("statusText");
}

} // namespace vesko
