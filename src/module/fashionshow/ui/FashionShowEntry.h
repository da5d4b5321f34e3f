#pragma once

#include "platform/gpu/Sprite.h"

namespace vesko {

struct Party;

struct JoinShowData {
    std::shared_ptr<Party> party;
};

namespace EventType {

/// On a lobby row and its panel, when the player picks that show.
inline constexpr EventKey<JoinShowData> FSS_JOIN_SHOW{"FSS_JOIN_SHOW"};

} // namespace EventType

/// One open show in the lobby: its host, how full it is, and a button that sends `FSS_JOIN_SHOW` with the party.
class FashionShowEntry final : public Sprite {
public:
    FashionShowEntry();

    /// Shown as soon as the row's parts exist.
    void setParty(std::shared_ptr<Party> party);
    const std::shared_ptr<Party>& party() const { return _party; }

    void dispose() override;

private:
    void onBuilt();
    void showParty();
    void onButton(Event& event);

    std::shared_ptr<Party> _party;
};

} // namespace vesko
