/*
 * Keeps what the host sets and reports the module's progress as events that carry the name stored
 * at that moment, so the name has to be set before `start`.
 */
#include "module/party/halloween2011/host/DynamicModule.h"

namespace vesko::halloween {

DynamicModule::DynamicModule() {
    dispatchEvent(DynamicModuleEvent::DMOD_INIT, {});
}

void DynamicModule::start() {
    dispatchEvent(DynamicModuleEvent::DMOD_START, {_moduleName});
}

void DynamicModule::setWalkingPet(std::any pet) {
    _walkingPet = std::move(pet);
    // Tells a pet that was given but is empty from one that was not given.
    _walkingPetGiven = true;
}

void DynamicModule::shutDown() {
    dispatchEvent(DynamicModuleEvent::DMOD_FINISHED, {_moduleName});
}

void DynamicModule::shutDownStarReward(std::string gameId, std::any value) {
    // Uses the same key as `shutDown`; a listener tells the two apart by whether `gameId` is set.
    dispatchEvent(DynamicModuleEvent::DMOD_FINISHED, {_moduleName, std::move(gameId), std::move(value)});
}

} // namespace vesko::halloween
