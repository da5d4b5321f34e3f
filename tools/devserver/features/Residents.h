#pragma once

#include "devserver/Element.h"
#include "devserver/Feature.h"

#include <memory>

namespace vesko::devserver {

class ScriptedPlayer;

/// The scripted players of the data file's "residents", who stroll, chat and play emotes so that a room is never
/// empty. They come only to a lively world.
class Residents final : public Feature {
public:
    explicit Residents(Server& server);

private:
    struct Resident {
        std::shared_ptr<ScriptedPlayer> player;
        Element row;
    };

    void actLater(const Resident& resident);
    void stroll(const Resident& resident);
    void chat(const Resident& resident);
};

} // namespace vesko::devserver
