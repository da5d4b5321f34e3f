#pragma once

#include "client/avatar/RasterAvatarServerEvent.h"
#include "client/net/FeatureClient.h"

namespace vesko {

/// Asks for the default item set, and hears of saved and changed avatars.
class RasterAvatarClient final : public FeatureClient {
public:
    explicit RasterAvatarClient(std::shared_ptr<LorvaneClient> connection, const EntityFactory* converter = nullptr);

    void requestGetDefaultAvatarItemSet();
    void requestSaveAvatarWithPet(std::string_view ad1, std::string_view ad2, const Entity& record);
    void requestRevertAvatar();
};

} // namespace vesko
