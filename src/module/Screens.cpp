/*
 * Narrows the engine's pointers to more specific types with checked casts that share ownership, so
 * a slot holding an object of another type gives null, just as an empty one does.
 */
#include "module/Screens.h"

#include "module/ui/MainUI.h"
#include "module/world/World.h"
#include "module/world/WorldLayer.h"
#include "rasteravatarmobile/IRasterAvatar.h"
#include "shell/VeskoEngine.h"

namespace vesko::screens {

std::shared_ptr<World> world() {
    return std::dynamic_pointer_cast<World>(VeskoEngine::i().world());
}

std::shared_ptr<WorldLayer> worldLayer() {
    return std::dynamic_pointer_cast<WorldLayer>(VeskoEngine::i().worldLayer());
}

std::shared_ptr<MainUI> mainUI() {
    return std::dynamic_pointer_cast<MainUI>(VeskoEngine::i().mainUI());
}

std::shared_ptr<IRasterAvatar> selfAvatar() {
    return std::dynamic_pointer_cast<IRasterAvatar>(VeskoEngine::i().selfAvatar());
}

} // namespace vesko::screens
