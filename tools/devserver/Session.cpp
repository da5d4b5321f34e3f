/*
 * Reads a session's name and "usr" element off its account, at the session's own position.
 */
#include "devserver/Session.h"

#include "devserver/WorldData.h"

namespace vesko::devserver {

std::string Session::name() const {
    return account ? account->name : std::string();
}

Element Session::toElement() const {
    return account->toElement(x, y);
}

} // namespace vesko::devserver
