#pragma once

#include "client/entity/Entity.h"
#include "shell/Module.h"

namespace vesko {

class FashionShowClient;
class FashionShowPanel;
class PartyClient;
struct Party;

/// The way into a fashion show, opened from the game centre: the list of open shows, kept fresh while it is up, and
/// the choice to host one or to join one. The server then moves the player into the show's room, which ends the
/// lobby; a refusal is told in a dialog of its own.
///
/// The world keeps the lobby among the room's modules, and each later `start` opens the same dialog again.
class LobbyModule final : public Module {
public:
    static constexpr std::string_view FASHION_SHOW_PARTY_TYPE = "fashion-show-studio-party";

    void start() override;
    void shutDown() override;

    /// The player's show level, as the server last said it.
    int myLevel() const { return _myLevel; }

private:
    void onPanelBuilt();
    void open();
    void startRefresh();
    void stopRefresh();
    void onRefreshTick();

    void onPartyList(const RecordList<Party>& parties);
    void onJoinedPartyPanel();
    void onMyLevel(int level);
    void onRefused();

    void onPanelClosed();
    void onHost();
    void onJoin(Event& event);
    void onCouldNotJoinButton(Event& event);

    std::shared_ptr<FashionShowPanel> _panel;
    std::shared_ptr<Sprite> _couldNotJoin;
    std::shared_ptr<PartyClient> _partyClient;
    std::shared_ptr<FashionShowClient> _showClient;
    Scope _refresh{this};
    bool _refreshing = false;
    int _ticks = 0;
    bool _building = false;
    bool _created = false;
    int _myLevel = 3;
};

} // namespace vesko
