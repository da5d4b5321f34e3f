#pragma once

#include "devserver/Element.h"
#include "devserver/Feature.h"
#include "devserver/features/fashionshow/OpenShows.h"
#include "devserver/features/fashionshow/ShowRounds.h"

#include <map>
#include <string>
#include <vector>

namespace vesko::devserver {

/// The fashion show: the lobby's list of shows, hosting and joining one, and a whole show of two rounds and a final,
/// with scripted players in every part that no client plays. One show is always open in the lobby, with a scripted
/// host and two scripted contestants; a player who hosts a show of their own gets three scripted contestants.
///
/// Show messages reach a client only once it has asked for the show's record with "fs.gt.prt". `OpenShows` keeps the
/// shows and speaks to their players, and `ShowRounds` runs a show once it has started.
class FashionShow final : public Feature {
public:
    explicit FashionShow(Server& server);

    void onRoomJoined(Session& session) override;
    void onRoomLeft(Session& session, const std::string& room) override;
    void onWalked(Session& session, Spot from) override;
    void onSessionEnded(Session& session) override;
    std::optional<Spot> arrivalIn(const RoomInfo& room, const Session& session) override;

private:
    void joinPanel(Session& session, const Element& request);
    void leavePanel(Session& session, const Element& request);
    void leaveCurrentParty(Session& session, const Element& request);
    void listParties(Session& session, const Element& request);
    void create(Session& session, const Element& request);
    void joinShow(Session& session, const Element& request);
    void checkLevel(Session& session, const Element& request);
    void updateLevel(Session& session, const Element& request);
    void sendRecord(Session& session, const Element& request);
    void start(Session& session, const Element& request);
    void chooseTheme(Session& session, const Element& request);
    void pose(Session& session, const Element& request);

    void openScriptedShow();
    void bringScripted(Show& show, const std::vector<std::string>& names);
    void sendOn(Session& session, const Show& show);
    Element record(const Show& show) const;
    void onArrival(Show& show, Session& session);

    Element _settings;
    std::map<std::string, int> _levels;
    OpenShows _shows{_server};
    ShowRounds _rounds{_server, _shows, _settings};
};

} // namespace vesko::devserver
