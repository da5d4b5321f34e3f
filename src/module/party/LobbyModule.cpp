/*
 * Builds the lobby once and opens it again at later starts. The first `start` only makes the
 * panel; when its sprite is generated, `onPanelBuilt` connects the panel's events and the two
 * server clients, and then opens the dialog. While it is up, a limited timer keeps asking for the
 * party list. Closing the panel stops only this timer, and the clients stay until `shutDown`.
 */
#include "module/party/LobbyModule.h"

#include "client/fashionshow/FashionShowClient.h"
#include "client/net/LorvaneClient.h"
#include "client/party/Party.h"
#include "client/party/PartyClient.h"
#include "common/EventType.h"
#include "module/fashionshow/ui/FashionShowEntry.h"
#include "module/fashionshow/ui/FashionShowPanel.h"
#include "platform/core/Timers.h"
#include "shell/BuildPanel.h"
#include "shell/VeskoEngine.h"
#include "shell/sound/VcSound.h"

namespace vesko {

namespace {

constexpr double REFRESH_PERIOD_MS = 5000;
/// Five minutes of refreshing; then the lobby stops asking and leaves the party panel.
constexpr int REFRESH_TICKS = 60;

} // namespace

void LobbyModule::start() {
    if (_created) {
        open();
        return;
    }
    // A second start while the panel is still being generated must not make another one. The open
    // dialog follows by itself when the build is done.
    if (_building)
        return;
    _building = true;
    _panel = std::make_shared<FashionShowPanel>();
    _panel->addEventListener(EventType::SPRITE_GENERATED, this, &LobbyModule::onPanelBuilt);
}

void LobbyModule::onPanelBuilt() {
    _panel->removeEventListener(EventType::SPRITE_GENERATED, this, &LobbyModule::onPanelBuilt);
    _panel->addEventListener(EventType::LOBBY_PANEL_CLOSE, this, &LobbyModule::onPanelClosed);
    _panel->addEventListener(EventType::HOST_FASHION_SHOW, this, &LobbyModule::onHost);
    _panel->addEventListener(EventType::FSS_JOIN_SHOW, this, &LobbyModule::onJoin);

    _couldNotJoin = std::make_shared<Sprite>();
    // Built in advance, so that a refusal can show it at once.
    buildPanel("CouldNotJoinRoom", *_couldNotJoin, {this, &LobbyModule::onCouldNotJoinButton});

    const auto connection = VeskoEngine::i().client();
    _partyClient = std::make_shared<PartyClient>(connection);
    _partyClient->addListener(PartyServerEvent::PARTY_LIST_OK, this, &LobbyModule::onPartyList);
    _partyClient->addListener(PartyServerEvent::JOIN_PARTY_PANEL_TYPE_OK, this, &LobbyModule::onJoinedPartyPanel);
    _partyClient->addListener(PartyServerEvent::JOIN_PARTY_ROOM_FAIL, this, &LobbyModule::onRefused);
    _partyClient->addListener(PartyServerEvent::JOIN_PARTY_ALREADY_STARTED, this, &LobbyModule::onRefused);
    // A show of one's own that cannot be made is told like a join that is refused.
    _partyClient->addListener(PartyServerEvent::CREATE_PARTY_FAIL_ALREADY_EXISTS, this, &LobbyModule::onRefused);
    _partyClient->requestLeaveCurrentParty();
    // This refusal arrives on the connection itself and not through the party client.
    connection->addListener(ClientEvent::ROOM_JOIN_FAIL_WITH_STATUS, this, &LobbyModule::onRefused);

    _showClient = std::make_shared<FashionShowClient>(connection);
    _showClient->addListener(FashionShowServerEvent::FASHION_SHOW_CHECK_MYLEVEL_OK, this, &LobbyModule::onMyLevel);
    _showClient->requestFashionShowCheckMyLevel();

    _building = false;
    _created = true;
    open();
}

void LobbyModule::open() {
    startRefresh();
    // Asked for directly, so that the reopened panel does not depend on the next tick for a
    // current list.
    _partyClient->requestPartyList(FASHION_SHOW_PARTY_TYPE);
    VeskoEngine::i().showDialog(_panel, true, true);
}

void LobbyModule::startRefresh() {
    // Opening the lobby again during a refresh keeps the running count: if 20 ticks are used up,
    // 40 remain.
    if (_refreshing)
        return;
    _refreshing = true;
    _ticks = 0;
    // The timer has a scope of its own, so that stopping the refresh leaves the module's other
    // pending work alone.
    timers().every(
        &_refresh, REFRESH_PERIOD_MS, [this] { onRefreshTick(); }, REFRESH_TICKS);
}

void LobbyModule::stopRefresh() {
    _refresh.cancelPending();
    _refreshing = false;
}

void LobbyModule::onRefreshTick() {
    _partyClient->requestPartyList(FASHION_SHOW_PARTY_TYPE);
    // Ticks 1 to 59 end here. The 60th still asks for the list, then leaves the party panel and
    // clears the flag, so that a later opening gets the full number of ticks again.
    if (++_ticks < REFRESH_TICKS)
        return;
    _partyClient->requestLeavePartyPanel();
    stopRefresh();
}

void LobbyModule::onPartyList(const RecordList<Party>& parties) {
    _panel->setFashionShowList(parties);
}

void LobbyModule::onJoinedPartyPanel() {
    _partyClient->requestPartyList(FASHION_SHOW_PARTY_TYPE);
}

void LobbyModule::onMyLevel(int level) {
    _myLevel = level;
    // One answer is enough. Until it comes, `myLevel` returns the initial 3.
    _showClient->removeListener(FashionShowServerEvent::FASHION_SHOW_CHECK_MYLEVEL_OK.tag, this,
                                &LobbyModule::onMyLevel);
}

void LobbyModule::onRefused() {
    VeskoEngine::i().showDialog(_couldNotJoin, true, false);
    // Hosting and joining both enter the party panel before their actual request, so a refusal has
    // to leave it again.
    _partyClient->requestLeavePartyPanel();
}

void LobbyModule::onPanelClosed() {
    stopRefresh();
}

void LobbyModule::onHost() {
    // The party panel is joined first, and its confirmation makes `onJoinedPartyPanel` ask for a
    // fresh list.
    _partyClient->requestJoinPartyPanelByType(FASHION_SHOW_PARTY_TYPE);
    _partyClient->requestCreateParty(FASHION_SHOW_PARTY_TYPE, "#");
}

void LobbyModule::onJoin(Event& event) {
    // Without a party there is no id to join, so such an event is ignored.
    const auto* data = event.data<JoinShowData>();
    if (!data || !data->party)
        return;
    _partyClient->requestJoinPartyPanelByType(FASHION_SHOW_PARTY_TYPE);
    _partyClient->requestJoinPartyRoom(data->party->id);
}

void LobbyModule::onCouldNotJoinButton(Event& event) {
    const auto* button = event.currentTargetAs<DisplayObject>();
    // The handler serves the whole dialog, and a press on anything but "okButton" leaves it open.
    if (!button || button->name() != "okButton")
        return;
    VcSound::i().playEffect(VcSound::SfxClick);
    VeskoEngine::i().hideDialog(false);
}

void LobbyModule::shutDown() {
    // The refresh stops first, because its tick uses the party client that is released below.
    stopRefresh();
    dropListeners();
    // Null when the module is shut down before its first start.
    if (_panel) {
        // An open lobby leaves the dialog stack too, or the next dialog to close would uncover nothing.
        VeskoEngine::i().removeDialog(_panel.get());
        _panel->removeFromParent(true);
        _panel = nullptr;
    }
    _partyClient = nullptr;
    _showClient = nullptr;
    Module::shutDown();
}

} // namespace vesko
