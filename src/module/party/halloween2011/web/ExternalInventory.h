#pragma once

#include "module/party/halloween2011/web/ExternalBase.h"
#include "platform/gpu/Button.h"
#include "platform/gpu/Touch.h"

namespace vesko::halloween {

/// Shows a host that its loading works: one button, and `DisplayEvent::COMPLETE` at the first touch.
class ExternalInventory final : public ExternalBase {
public:
    ExternalInventory();

    void start(Runtime& gpu, std::any data, vesko::Sprite& target) override;

private:
    void onTouch(Event& event, const Touch& touch);

    Weak<vesko::Sprite> _target;
    std::shared_ptr<Button> _button;
};

} // namespace vesko::halloween
