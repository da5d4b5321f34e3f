#include "client/avatar/RasterAvatarClient.h"

#include "client/net/Payload.h"

namespace vesko {

using wire::payload, wire::recordPayload;

RasterAvatarClient::RasterAvatarClient(std::shared_ptr<LorvaneClient> connection, const EntityFactory* converter)
    : FeatureClient(std::move(connection), RasterAvatarServerEvent::MESSAGES, converter) {}

void RasterAvatarClient::requestGetDefaultAvatarItemSet() {
    send(payload("ava.gt.dis"));
}

void RasterAvatarClient::requestSaveAvatarWithPet(std::string_view ad1, std::string_view ad2, const Entity& record) {
    sendIfComplete(recordPayload("ava.sv.pt", {{"ad1", ad1}, {"ad2", ad2}}, {&record}));
}

void RasterAvatarClient::requestRevertAvatar() {
    send(payload("ava.rva"));
}

} // namespace vesko
