#pragma once

#include "platform/gpu/Sprite.h"

#include <vector>

namespace vesko {

class Image;
class Texture;

/// A frame of light bulbs around the screen that blink by turns while the fever lasts.
class BulkContainer final : public Sprite {
public:
    void init();
    void startFever();
    void stopFever();
    void shutDown();

    bool fever() const { return _isFever; }
    int count() const { return _count; }

private:
    void redraw();

    int _count = 0;
    bool _isFever = false;
    std::shared_ptr<Texture> _bulbA;
    std::shared_ptr<Texture> _bulbB;
    std::vector<Point> _positions;
    std::vector<std::shared_ptr<Image>> _bulbs;
};

} // namespace vesko
