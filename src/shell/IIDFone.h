#pragma once

#include "shell/Module.h"

namespace vesko {

struct User;

/// What the engine needs of the ID phone, `MobileIDFone`. The engine keeps the one phone and starts it for each card.
class IIDFone : public Module {
public:
    virtual void setUser(std::shared_ptr<User> user) = 0;
    /// With 0 the card is put out of sight at once; otherwise it slides away and the phone shuts down.
    virtual void onHideIDFone(double seconds) = 0;
    /// At logout: a card or panel that is still on its way must not come up, nor block the next opening.
    virtual void cancelOpening() = 0;
};

} // namespace vesko
