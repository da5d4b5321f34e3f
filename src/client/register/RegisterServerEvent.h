#pragma once

#include "client/net/ClientEvent.h"

namespace vesko {

/// The verdicts on a new account.
namespace RegisterServerEvent {

using wire::Incoming, wire::text;

inline constexpr Incoming REGISTER_USER_OK_SESSION_KEY{"reg.ussk.ok", text("lsk")};

// The connection hears these by itself too.
using ClientEvent::EMAIL_ALREADY_USED;
using ClientEvent::REGISTER_START_FAILED;
using ClientEvent::REGISTER_USER_ALREADY_EXISTS;
using ClientEvent::REGISTER_USER_INVALID;
using ClientEvent::REGISTER_USER_OK_ACTIVATION;
using ClientEvent::SUGGEST_USERNAME;
using ClientEvent::USERNAME_ALREADY_EXISTS;
using ClientEvent::USERNAME_CHECK_OK;
using ClientEvent::USERNAME_INVALID;

inline constexpr const wire::Row* MESSAGES[] = {
    &USERNAME_CHECK_OK,
    &USERNAME_ALREADY_EXISTS,
    &USERNAME_INVALID,
    &EMAIL_ALREADY_USED,
    &SUGGEST_USERNAME,
    &REGISTER_START_FAILED,
    &REGISTER_USER_INVALID,
    &REGISTER_USER_ALREADY_EXISTS,
    &REGISTER_USER_OK_SESSION_KEY,
    &REGISTER_USER_OK_ACTIVATION,
};

} // namespace RegisterServerEvent
} // namespace vesko
