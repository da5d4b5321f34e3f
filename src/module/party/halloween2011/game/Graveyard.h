#pragma once

#include "module/party/halloween2011/game/HalloweenGhost.h"

namespace vesko::halloween {

/// The scene's tombs, and the targets that have come out of them.
class Graveyard {
public:
    using Target = std::shared_ptr<HalloweenGhost>;

    explicit Graveyard(std::shared_ptr<vg::Container> scene) : _scene(std::move(scene)) {}

    /// Collects a slot for each tomb of the scene.
    void getInitPosition();

    /// Lets a ghost or a kid out of a free tomb; null when there is none.
    Target createGhost(double stayFactor);
    /// Frees the target's tomb. The target stays on the display.
    void forget(const HalloweenGhost& target);
    /// Takes a kid from behind its tomb to the front of the scene.
    void bringForward(const Target& kid);

    /// In the order in which they came out.
    const std::vector<Target>& targets() const { return _ghostList; }
    /// The first target under the point that can be caught; null when there is none.
    Target catchableAt(Point stagePoint) const;

private:
    struct Slot {
        std::string name;
        bool alloc = false;
        double x = 0;
        double y = 0;
        std::string appearDirection;
        double ghostScale = 1;
    };

    Slot* getEmptySlot();
    Slot* slotOf(const HalloweenGhost& target);
    bool nextIsKid();
    std::shared_ptr<vg::Container> hidingPlace(const Slot& slot) const;

    std::shared_ptr<vg::Container> _scene;
    std::vector<Slot> _positionList;
    std::vector<Target> _ghostList;
    /// Keeps a kid from following a kid.
    int _kidAppearCount = 0;
};

} // namespace vesko::halloween
