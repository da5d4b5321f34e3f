/*
 * Gives a module's root clip the host's side of the contract, mostly as plain stored properties.
 * The host fills them in, then calls `start`; a subclass reads them and ends with one of the two
 * shutdown calls.
 */
#pragma once

#include "module/party/halloween2011/host/DynamicModuleEvent.h"
#include "module/party/halloween2011/host/IDynamicModule.h"
#include "module/party/halloween2011/host/IWorldModule.h"
#include "platform/vg/Clip.h"

namespace vesko::halloween {

/// The root clip of a module's movie. Its events are dispatched on the module itself.
class DynamicModule : public vg::Clip, public IDynamicModule {
public:
    DynamicModule();

    void start() override;
    void cleanUp() override {}

    // Stores the pointer without taking ownership, so the world is not kept alive by the module.
    void setWorldModule(IWorldModule* world) override { _worldModule = world; }
    void setModuleName(std::optional<std::string> name) override { _moduleName = std::move(name); }
    const std::optional<std::string>& moduleName() const override { return _moduleName; }
    void setBonusEffect(bool bonus) override { _bonusEffect = bonus; }
    bool bonusEffect() const override { return _bonusEffect; }
    void setTotalTicket(int total) override { _totalTicket = total; }
    int totalTicket() const override { return _totalTicket; }
    void setWalkingPet(std::any pet) override;
    const std::any& walkingPet() const override { return _walkingPet; }

protected:
    void shutDown();
    // Ends the module with a reward: the arguments are moved into the event and not kept here.
    void shutDownStarReward(std::string gameId, std::any value);

    /// Weak, since the host owns the module.
    Weak<IWorldModule> _worldModule;
    std::optional<std::string> _moduleName;
    bool _bonusEffect = false;
    int _totalTicket = 0;
    std::any _walkingPet;
    // Set by any call of `setWalkingPet`, even with an empty value.
    bool _walkingPetGiven = false;
};

} // namespace vesko::halloween
