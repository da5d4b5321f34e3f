#pragma once

#include "module/party/halloween2011/util/EventListenerProxy.h"

namespace vesko::halloween {

/// The host's main user interface.
class IMainUI {
public:
    virtual ~IMainUI() = default;

    virtual std::vector<std::shared_ptr<vg::DisplayObject>> getUIItemList() = 0;
    /// Takes the listeners of those items off, and puts them back.
    virtual EventListenerProxy& eventListenerProxy() = 0;
};

} // namespace vesko::halloween
