#pragma once

#include "client/entity/Entity.h"
#include "module/ui/MainUI.h"

namespace vesko {

class LorvaneClient;
class RoomOccupants;

/// Chat lines and emotes: from the HUD to the server, and from the server to the avatars.
class RoomChat final : public Object {
public:
    RoomChat(const Object* world, const RoomOccupants& occupants) : Object(world), _occupants(occupants) {}

    void listen(LorvaneClient& client);
    void listen(MainUI& hud);

private:
    void sendLine(const MainUI::ChatLine& line);
    void sendEmote(const MainUI::Emote& emote);
    void onLine(const std::string& userId, const OptionalText& body);
    void onEmote(const std::string& userId, const std::string& emote);

    const RoomOccupants& _occupants;
};

} // namespace vesko
