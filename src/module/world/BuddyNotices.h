#pragma once

#include "platform/core/Object.h"

#include <string>

namespace vesko {

class LorvaneClient;
struct BuddyInfo;

/// Tells the player, through the HUD, what their buddies do, and keeps the list of open buddy requests.
class BuddyNotices final : public Object {
public:
    using Object::Object;

    void listen(LorvaneClient& client);

private:
    void onAccepted(const std::shared_ptr<BuddyInfo>& buddy);
    void onDenied(const std::string& name);
    void onLoggedIn(const std::shared_ptr<BuddyInfo>& buddy);
    void onRequested(const std::string& name, const std::string& gender);
};

} // namespace vesko
