#pragma once

#include "client/net/FeatureClient.h"
#include "client/party/PartyServerEvent.h"

namespace vesko {

/// Parties: the lobby's list of them, and hosting, joining and leaving one. A fashion show is a party of the type
/// "fashion-show-studio-party". Joining is not answered here: the server moves the player on with "rm.jn.ar".
class PartyClient final : public FeatureClient {
public:
    explicit PartyClient(std::shared_ptr<LorvaneClient> connection, const EntityFactory* converter = nullptr);

    void requestJoinPartyPanel();
    void requestLeavePartyPanel();
    void requestJoinPartyPanelByType(std::string_view type);
    void requestLeavePartyPanelByType(std::string_view type);
    void requestPartyList(std::string_view type);
    void requestCreatePartyWithData(std::string_view ne1, std::string_view as1, std::string_view ad1);
    void requestGetUserOpenPartyCount(std::string_view ad1);
    void requestRequestInviteUserListToParty(std::string_view ne1);
    void requestGetPartyHighScoreList(std::string_view ne1);
    void requestCreateParty(std::string_view type, std::string_view as1);
    void requestGetCurrentUserCount();
    void requestGetCurrentParty(int in1);
    void requestJoinParty(int in1);
    void requestLeaveCurrentParty();
    void requestLeaveParty(std::string_view roomName);
    void requestJoinPartyRoom(int partyId);
    void requestJoinPartyComplete(std::string_view roomName);
    void requestPartyEvent(std::string_view roomName);
};

} // namespace vesko
