/*
 * Hands out the scene's tombs as spawn slots and keeps the list of targets that came out of them.
 * A slot is taken in createGhost and becomes free again in forget, so a tomb has at most one
 * target at a time. Slots must be collected by getInitPosition before anything can spawn.
 */
#include "module/party/halloween2011/game/Graveyard.h"

#include "module/party/halloween2011/game/HMg2Util.h"
#include "module/party/halloween2011/game/HalloweenGame2Config.h"
#include "module/party/halloween2011/game/HalloweenKid.h"
#include "platform/core/Number.h"

namespace vesko::halloween {

void Graveyard::getInitPosition() {
    _positionList.clear();
    for (const auto& tomb : _scene->children()) {
        if (!tomb->name().starts_with("tomb"))
            continue;
        _positionList.push_back({
            .name = tomb->name(),
            .x = tomb->x(),
            .y = tomb->y(),
            .appearDirection = tomb->property("appearDirection").value_or(std::string(HalloweenGhost::BOTH)),
            .ghostScale = toNumber(tomb->property("ghostScale").value_or("1")),
        });
    }
}

// The pointer leads into _positionList, so it holds only until the slots are collected again.
Graveyard::Slot* Graveyard::getEmptySlot() {
    std::vector<Slot*> free;
    for (Slot& slot : _positionList) {
        if (!slot.alloc)
            free.push_back(&slot);
    }
    return HMg2Util::pickOneArr(free).value_or(nullptr);
}

Graveyard::Slot* Graveyard::slotOf(const HalloweenGhost& target) {
    const auto slot = std::ranges::find(_positionList, target.tombName, &Slot::name);
    return slot == _positionList.end() ? nullptr : &*slot;
}

// After a kid the count is 2. The next call lowers it to 1 and refuses without a draw; the one
// after reaches 0 and may draw a kid again.
bool Graveyard::nextIsKid() {
    _kidAppearCount = std::max(_kidAppearCount - 1, 0);
    if (_kidAppearCount > 0 || !(chance().random() < HalloweenGame2Config::i().trickerRate))
        return false;
    _kidAppearCount = 2;
    return true;
}

std::shared_ptr<vg::Container> Graveyard::hidingPlace(const Slot& slot) const {
    const auto tomb = _scene->childByName<vg::Container>(slot.name);
    return tomb ? tomb->childByName<vg::Container>("humanContainer") : nullptr;
}

Graveyard::Target Graveyard::createGhost(double stayFactor) {
    Slot* slot = getEmptySlot();
    if (!slot)
        return nullptr;

    // A tomb without a "humanContainer" lets out a ghost even when a kid was drawn. A kid gets no
    // position here, because it sits inside that container and not in the scene's coordinates.
    const auto kidsPlace = nextIsKid() ? hidingPlace(*slot) : nullptr;
    const Target target = kidsPlace ? std::make_shared<HalloweenKid>() : std::make_shared<HalloweenGhost>();
    if (!kidsPlace)
        target->setPosition(slot->x, slot->y);

    const auto& config = HalloweenGame2Config::i();
    target->count = config.monsterstay * stayFactor;
    target->hitCount = config.monsterhit;
    target->setAppearDirection(slot->appearDirection);
    target->ghostScale = slot->ghostScale;
    target->tombName = slot->name;
    slot->alloc = true;

    (kidsPlace ? kidsPlace : _scene)->addChild(target);
    _ghostList.push_back(target);
    return target;
}

// The slot is looked up before the erase, which may drop the last owner of the target whose tomb
// name is needed.
void Graveyard::forget(const HalloweenGhost& target) {
    if (Slot* slot = slotOf(target))
        slot->alloc = false;
    std::erase_if(_ghostList, [&](const Target& held) { return held.get() == &target; });
}

// The kid leaves its container for the scene, so it takes the tomb's position there.
void Graveyard::bringForward(const Target& kid) {
    if (const Slot* slot = slotOf(*kid))
        kid->setPosition(slot->x, slot->y);
    _scene->addChild(kid);
}

// A target already held is passed over, so one that overlaps it can still be caught.
Graveyard::Target Graveyard::catchableAt(Point stagePoint) const {
    const auto found = std::ranges::find_if(_ghostList, [&](const Target& target) {
        return target->enabled && !target->hit() && target->hitTestPoint(stagePoint);
    });
    return found == _ghostList.end() ? nullptr : *found;
}

} // namespace vesko::halloween
