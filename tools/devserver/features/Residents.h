#pragma once

#include "devserver/Element.h"
#include "devserver/Feature.h"

#include <deque>
#include <memory>

namespace vesko::devserver {

class ScriptedPlayer;

/// The scripted players of the data file's "residents", who stroll, chat and play emotes so that a room is never
/// empty. They come only to a lively world. Each walks to a free spot of its room's floor, away from the entry, and
/// stands there a while, long enough for a child to tap it.
class Residents final : public Feature {
public:
    explicit Residents(Server& server);

private:
    struct Resident {
        std::shared_ptr<ScriptedPlayer> player;
        Element row;
        /// Until when, in the server's seconds, it walks or stands still.
        double restsUntil = 0;
    };

    void actLater(Resident& resident);
    void stroll(Resident& resident);
    void chat(const Resident& resident);

    /// Never shrinks, so a delayed step may keep a reference.
    std::deque<Resident> _residents;
};

} // namespace vesko::devserver
