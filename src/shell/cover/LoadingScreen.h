#pragma once

#include "common/EventData.h"
#include "shell/Module.h"

namespace vesko {

class Image;

/// The loading cover: a veil that takes every touch, with a turning wheel and, on request, a full backdrop. It comes
/// and goes with the engine's "LOADING_SHOW" and "LOADING_HIDE".
class LoadingScreen final : public Module {
public:
    LoadingScreen();

    /// Makes the pictures, once. The cover answers the engine from a second later.
    void cache();
    void advanceTime(double seconds);

private:
    void assemble();
    void show(const LoadingShowData& request);
    void hide();

    std::shared_ptr<Image> _wheel;
    std::shared_ptr<Sprite> _wheelContainer;
    std::shared_ptr<Sprite> _layoutContainer;
};

} // namespace vesko
