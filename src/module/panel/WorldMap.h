#pragma once

#include "shell/Module.h"

namespace vesko {

class Texture;

/// The full-screen map from which the player goes to another room. The engine keeps it, and it is built anew at
/// each opening.
class WorldMap final : public Module {
public:
    void start() override;

private:
    void onBuilt();
    void addMarker(std::string_view buttonName, const std::shared_ptr<Texture>& texture);
    void bounce(Sprite& marker, double by);
    void onButton(Event& event);
    void clear();
};

} // namespace vesko
