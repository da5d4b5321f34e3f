/*
 * Keeps the runtime given to start for derived modules, and leaves the data and the target unread.
 */
#pragma once

#include "module/party/halloween2011/web/IExternalBase.h"
#include "platform/vg/Sprite.h"

namespace vesko::halloween {

class ExternalBase : public vg::Sprite, public IExternalBase {
public:
    void start(Runtime& gpu, std::any, vesko::Sprite&) override { _gpu = &gpu; }

protected:
    Weak<Runtime> _gpu;
};

} // namespace vesko::halloween
