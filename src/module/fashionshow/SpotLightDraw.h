#pragma once

#include "platform/gpu/Shape.h"

#include <vector>

namespace vesko {

/// One stage light: a pool of light at the feet of what it follows, and a faint cone up to its source. A beam with
/// nothing to follow is free, and hidden.
class SpotLightDraw final : public Shape {
public:
    static constexpr double SPOTLIGHT_DEFAULT_WIDTH = 125;
    static constexpr double SPOTLIGHT_DEFAULT_HEIGHT = 50;

    DisplayObject* spotlightSource() const { return _spotSource.get(); }
    void setSpotlightSource(const std::shared_ptr<DisplayObject>& source) { _spotSource = source; }
    DisplayObject* spotlightTarget() const { return _spotTarget.get(); }
    void setSpotlightTarget(const std::shared_ptr<DisplayObject>& target) { _spotTarget = target; }
    void clearSpotlightTarget() { _spotTarget.reset(); }
    std::uint32_t color() const { return _color; }
    void setColor(std::uint32_t rgb) { _color = rgb; }
    /// The pool's opacity; the cone's is 0.35 less.
    double brightness() const { return _brightness; }
    void setBrightness(double brightness) { _brightness = brightness; }
    /// A mark shown where the beam is about to move by itself.
    DisplayObject* targetDot() const { return _targetDot.get(); }
    void setTargetDot(std::shared_ptr<DisplayObject> dot) { _targetDot = std::move(dot); }
    bool followTarget() const { return _followTarget; }
    void setFollowTarget(bool) { _followTarget = true; }

    /// Follows the target: the pool's top 26 px above the target's point, so that its centre lies 1 px above it.
    void onEnterFrame();
    /// Draws the beam anew for a pool whose top is at (x, y), unless it was drawn there last.
    void drawSpotLight(double x, double y);

    /// Moves the beam by itself to the point, at `speed` pixels a second, after `delay` seconds. A move under way
    /// takes the point after it, and the one asked for last comes first.
    void addTarget(Point point, double delay, double speed = 50);
    bool moving() const { return _moveUnderWay || !_targetList.empty(); }

    void dispose() override;

private:
    struct QueuedMove {
        Point point;
        double delay;
        double speed;
    };

    void startMove(const QueuedMove& move);
    void onMoveEnd();
    void showDot(Point point);

    int _spotlightSourceWidth = 50;
    int _spotlightSourceHeight = 50;
    double _spotlightWidth = SPOTLIGHT_DEFAULT_WIDTH;
    double _spotlightHeight = SPOTLIGHT_DEFAULT_HEIGHT;
    Weak<DisplayObject> _spotSource;
    Weak<DisplayObject> _spotTarget;
    bool _followTarget = false;
    std::uint32_t _color = 0xFFFFAA;
    std::vector<QueuedMove> _targetList;
    double _brightness = 0.45;
    std::shared_ptr<DisplayObject> _targetDot;
    Point _lastPos;
    bool _moveUnderWay = false;
};

} // namespace vesko
