#pragma once

#include <any>
#include <optional>
#include <string>

namespace vesko::halloween {

class IWorldModule;

/// A mini game as its hosting world sees it. The host sets the properties, calls `start`, and after "DMOD_END" or
/// "DMOD_FINISHED" calls `cleanUp` and takes the module off its display.
class IDynamicModule {
public:
    virtual ~IDynamicModule() = default;

    virtual void start() = 0;
    virtual void cleanUp() = 0;

    virtual void setWorldModule(IWorldModule* world) = 0;
    virtual void setModuleName(std::optional<std::string> name) = 0;
    virtual const std::optional<std::string>& moduleName() const = 0;
    virtual void setBonusEffect(bool bonus) = 0;
    virtual bool bonusEffect() const = 0;
    virtual void setTotalTicket(int total) = 0;
    virtual int totalTicket() const = 0;
    virtual void setWalkingPet(std::any pet) = 0;
    virtual const std::any& walkingPet() const = 0;
};

} // namespace vesko::halloween
