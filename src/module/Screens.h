#pragma once

#include <memory>

namespace vesko {

class IRasterAvatar;
class MainUI;
class World;
class WorldLayer;

/// The engine knows the world, the room display, the HUD and the player's avatar by their interfaces. The screens
/// reach the full classes here; each is null while its slot is empty.
namespace screens {

std::shared_ptr<World> world();
std::shared_ptr<WorldLayer> worldLayer();
std::shared_ptr<MainUI> mainUI();
std::shared_ptr<IRasterAvatar> selfAvatar();

} // namespace screens

} // namespace vesko
