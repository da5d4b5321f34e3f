/*
 * Ends a module and tells whoever listens to its end.
 */
#include "shell/Module.h"

namespace vesko {

void Module::shutDown() {
    // Keeps the module alive while listeners of ended let go of it.
    const auto self = shared(this);
    dispose();
    dropListeners();
    ended.dispatch(*this);
}

} // namespace vesko
