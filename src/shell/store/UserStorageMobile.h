#pragma once

#include "common/util/Util.h"
#include "platform/core/Services.h"

namespace vesko {

/// The cookie store, seen as named fields.
class UserStorageMobile {
public:
    static UserStorageMobile& i() { return instance<UserStorageMobile>(); }

    std::string loadField(std::string_view key) const { return Util::getClientCookieValue(key); }
    bool saveField(std::string_view key, std::string_view value) const {
        return Util::setClientCookieValue(key, value);
    }
    /// Values are only ever overwritten, so this does nothing.
    void reset() const {}
};

} // namespace vesko
