#pragma once

#include "platform/vg/Clip.h"

#include <any>

namespace vesko::halloween {

/// A target: it rises from its tomb, hovers for a while, and is either zapped or sinks back. Set it up before it is
/// put on the stage, where it builds itself.
class HalloweenGhost : public vg::Sprite {
public:
    /// A ghost has been zapped, and starts to fade.
    static constexpr EventKey<> DESTROY{"DESTROY"};
    /// The target has left without being zapped. Its clip says the same to it when it has sunk.
    static constexpr EventKey<> GONE{"GONE"};
    /// A kid has been caught.
    static constexpr EventKey<> ATTACK{"ATTACK"};

    static constexpr std::string_view TYPE_GHOST = "GHOST";
    static constexpr std::string_view TYPE_HUMAN = "HUMAN";
    static constexpr std::string_view LEFT = "LEFT";
    static constexpr std::string_view RIGHT = "RIGHT";
    static constexpr std::string_view BOTH = "BOTH";

    static constexpr vg::GlowFilter GLOW{.color = 0xFFFFFF, .blurX = 10, .blurY = 10, .strength = 3.5, .quality = 3};

    HalloweenGhost();

    const std::string& appearDirection() const { return _appearDirection; }
    /// `BOTH` becomes `LEFT` or `RIGHT` by chance.
    void setAppearDirection(std::string_view direction);

    /// Whether the beam holds it.
    bool hit() const { return _hit; }
    /// Ignored unless `enabled`. A ghost that is held for `hitCount` seconds without a break is zapped.
    virtual void setHit(bool hit);
    virtual void destroy();
    bool checkSelect(double stageX, double stageY) const { return hitTestPoint({stageX, stageY}); }

    std::string type{TYPE_GHOST};
    std::optional<std::string> tombName;
    /// Seconds of hovering left.
    double count = 3;
    double hitCount = 1;
    double ghostScale = 1;
    /// Whether it can be caught now.
    bool enabled = false;
    std::any obj;

protected:
    virtual void added();
    virtual void setPos();
    virtual void onAppeared();
    virtual void startMove();
    virtual void stopMove();
    virtual void onEnded();
    virtual void restored();
    virtual void onGone();
    /// Says `GONE` and leaves.
    virtual void removeThis();
    /// Leaves without a word.
    virtual void remove();

    void showClip(std::string_view className);
    /// Changes to the caught pose and stops the stay.
    void beHeld();
    /// Rises and tilts for `seconds`, and is then destroyed.
    void floatUp(double seconds);
    void burst(std::function<void()> whenFaded);

    bool _hit = false;

private:
    void onAddedToStage();
    void showPose(bool caught);

    std::string _appearDirection{BOTH};
    std::shared_ptr<vg::Clip> _clip;
    double _heldAtY = 0;
};

} // namespace vesko::halloween
