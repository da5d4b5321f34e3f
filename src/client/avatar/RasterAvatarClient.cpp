/*
 * Sends the avatar requests, and gives FeatureClient the table of messages to listen for.
 */
#include "client/avatar/RasterAvatarClient.h"

#include "client/avatar/RasterAvatarRequests.h"

namespace vesko {

RasterAvatarClient::RasterAvatarClient(std::shared_ptr<LorvaneClient> connection, const EntityFactory* converter)
    : FeatureClient(std::move(connection), RasterAvatarServerEvent::MESSAGES, converter) {}

void RasterAvatarClient::requestGetDefaultAvatarItemSet() {
    send(RasterAvatarRequest::GET_DEFAULT_AVATAR_ITEM_SET());
}

// The arguments follow the order of the request's row: ad1, ad2, then the record as its content.
// The requests without arguments use plain send.
void RasterAvatarClient::requestSaveAvatarWithPet(std::string_view ad1, std::string_view ad2, const Entity& record) {
    sendIfComplete(RasterAvatarRequest::SAVE_AVATAR_WITH_PET(ad1, ad2, record));
}

void RasterAvatarClient::requestRevertAvatar() {
    send(RasterAvatarRequest::REVERT_AVATAR());
}

} // namespace vesko
