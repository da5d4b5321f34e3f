/*
 * Turns four buddy events from the server into HUD messages. Accepted, denied and new requests
 * also update the shared `BUDDY_REQUESTED` list in the config, which a new request enters and an
 * answer leaves. Every message goes through `tell`, which needs the HUD to exist by the time an
 * event arrives.
 */
#include "module/world/BuddyNotices.h"

#include "client/entity/BuddyInfo.h"
#include "client/net/LorvaneClient.h"
#include "common/util/ArrayUtil.h"
#include "common/util/RegUtil.h"
#include "module/Screens.h"
#include "module/ui/MainUI.h"
#include "shell/VeskoEngine.h"

namespace vesko {

namespace {

// The `[0]` in a pattern marks where the name goes, so a pattern without it would lose the name.
void tell(std::string_view pattern, const std::string& name) {
    screens::mainUI()->showMessage(RegUtil::regReplace(pattern, name));
}

} // namespace

void BuddyNotices::listen(LorvaneClient& client) {
    client.addListener(ClientEvent::BUDDY_REQUEST_ACCEPTED, this, &BuddyNotices::onAccepted);
    client.addListener(ClientEvent::BUDDY_REQUEST_DENIED, this, &BuddyNotices::onDenied);
    client.addListener(ClientEvent::BUDDY_LOGGED_IN, this, &BuddyNotices::onLoggedIn);
    client.addListener(ClientEvent::BUDDY_REQUESTED, this, &BuddyNotices::onRequested);
}

void BuddyNotices::onAccepted(const std::shared_ptr<BuddyInfo>& buddy) {
    // The username is optional in the record, and both the message and the list removal
    // dereference it.
    if (!buddy || !buddy->username)
        return;
    tell("User [0] is now your buddy", *buddy->username);
    ArrayUtil::remove(LorvaneConfig::i().BUDDY_REQUESTED, *buddy->username);
}

void BuddyNotices::onDenied(const std::string& name) {
    tell("User [0] has denied your buddy request", name);
    ArrayUtil::remove(LorvaneConfig::i().BUDDY_REQUESTED, name);
}

void BuddyNotices::onLoggedIn(const std::shared_ptr<BuddyInfo>& buddy) {
    // A login leaves the request list alone, and a record without a name passes in silence.
    if (buddy && buddy->username)
        tell("User [0] has logged in", *buddy->username);
}

void BuddyNotices::onRequested(const std::string& name, const std::string&) {
    tell("Buddy request from: \"[0]\", click here on buddy list to accept/deny", name);
    ArrayUtil::add(LorvaneConfig::i().BUDDY_REQUESTED, name);
}

} // namespace vesko
