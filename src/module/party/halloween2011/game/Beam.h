#pragma once

#include "module/party/halloween2011/game/HalloweenGhost.h"
#include "platform/vg/Lightning.h"

namespace vesko::halloween {

/// The wand, the ball under the pointer, and the chain of lightning that runs between them through the caught ghosts.
class Beam {
public:
    /// The main bolt goes onto `scene`, and the chain's bolts onto `top`.
    Beam(vg::Container& scene, vg::Container& top, std::shared_ptr<vg::DisplayObject> ball);

    bool pressed() const { return _press; }
    Point ballPosition() const { return _ball->position(); }

    void press(Point point);
    void moveTo(Point point) { _ball->setPosition(point.x, point.y); }
    /// Lets every caught target go.
    void releaseAll();

    bool isFull() const { return std::ssize(_list) > _lightCount; }
    void addToChain(std::shared_ptr<HalloweenGhost> target);
    /// Harmless for a target that is not in the chain.
    void dropFromChain(const HalloweenGhost& target);

    /// One frame of play: steps the colour, turns the wand and redraws the bolts.
    void update();
    /// Wipes the bolts until the next `update`, so that none hangs frozen in the air between stages.
    void rest();
    /// Takes every bolt off the display.
    void kill();

private:
    enum class Mode { Idle, Chain };

    std::shared_ptr<vg::Lightning> createLightning() const;
    static void setLightning(vg::Lightning& bolt, Point start, Point end, Mode mode);
    void stepColor();
    void changeLightningColor(std::uint32_t color);
    void aimWand();
    Point wandPoint(std::string_view marker) const;
    void clearChain();

    Weak<vg::Container> _top;
    std::shared_ptr<vg::Container> _wand;
    std::shared_ptr<vg::DisplayObject> _ball;
    bool _press = false;
    /// Frames for which the pointer has been down.
    int _colorCount = 0;
    std::uint32_t _color = 0xFFFFFF;
    vg::GlowFilter _glow = HalloweenGhost::GLOW;
    /// No more can be caught while more than this many are held.
    int _lightCount = 4;
    /// Where the beam leaves the wand.
    double cx = 400;
    double cy = 510;
    /// The caught targets in order, and the bolt that leads to each.
    std::vector<std::shared_ptr<HalloweenGhost>> _list;
    std::vector<std::shared_ptr<vg::Lightning>> _lineList;
    /// The main bolt, which ends at the ball.
    std::shared_ptr<vg::Lightning> _ll;
};

} // namespace vesko::halloween
