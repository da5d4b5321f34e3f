#pragma once

#include "platform/gpu/Sprite.h"

namespace vesko {

class FashionShowEntry;
struct Party;

/// The lobby's dialog: up to four open shows to join and a show of one's own to host. It never talks to the server;
/// it tells its owner with `LOBBY_PANEL_CLOSE`, `HOST_FASHION_SHOW` and `FSS_JOIN_SHOW`, and closes itself after
/// each.
class FashionShowPanel final : public Sprite {
public:
    static constexpr int MAX_ROWS = 4;

    FashionShowPanel();

    /// Replaces the rows by those of the first four parties.
    void setFashionShowList(std::vector<std::shared_ptr<Party>> parties);
    /// The party of the last join, or null.
    const std::shared_ptr<Party>& currentParty() const { return _currentParty; }

private:
    void onButton(Event& event);
    void onJoin(Event& event);
    void leave();

    std::vector<std::shared_ptr<Party>> _parties;
    std::vector<std::shared_ptr<FashionShowEntry>> _rows;
    std::shared_ptr<Sprite> _rowContainer;
    std::shared_ptr<Party> _currentParty;
};

} // namespace vesko
