/*
 * Lets a module look up a `Module` by name and share its ownership.
 */
#pragma once

#include "module/party/halloween2011/web/Module.h"

namespace vesko::halloween {

class IModuleManager {
public:
    virtual ~IModuleManager() = default;

    virtual std::shared_ptr<Module> getModule(std::string_view name) = 0;
};

} // namespace vesko::halloween
