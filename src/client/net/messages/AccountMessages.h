#pragma once

#include "client/net/Incoming.h"

namespace vesko {

struct Asset;
struct Catalog;
struct User;

/// Registration, activation, passwords, preferences and invitations.
namespace ClientEvent {

using wire::Incoming, wire::integer, wire::record, wire::text;

inline constexpr Incoming REGISTER_START_OK{"reg.st.ok", text("hk"), record<Catalog>("ct")};
inline constexpr Incoming REGISTER_START_FAILED{"reg.st.fa", text("fc")};
inline constexpr Incoming USERNAME_CHECK_OK{"reg.ck.ok"};
inline constexpr Incoming USERNAME_ALREADY_EXISTS{"reg.ck.ae"};
inline constexpr Incoming USERNAME_INVALID{"reg.ck.iv"};
inline constexpr Incoming EMAIL_ALREADY_USED{"reg.ck.em", integer("me")};
inline constexpr Incoming SUGGEST_USERNAME{"reg.ck.sgun", text("un")};
inline constexpr Incoming INVITEE_FOUND{"reg.ck.in.ok", text("un")};
inline constexpr Incoming INVITEE_NOT_FOUND{"reg.ck.in.fa"};
inline constexpr Incoming REGISTER_USER_OK{"reg.us.ok"};
inline constexpr Incoming REGISTER_USER_INVALID{"reg.us.iv"};
inline constexpr Incoming REGISTER_USER_ALREADY_EXISTS{"reg.us.ae"};
inline constexpr Incoming REGISTER_USER_OK_ACTIVATION{"reg.us.ok.ac"};
inline constexpr Incoming GET_ACTIVATION_CODE_OK{"ac.gt.ok"};
inline constexpr Incoming ACTIVATION_SEND_CODE_OK{"ac.sn.co.ok"};
inline constexpr Incoming USER_ALREADY_ACTIVATED{"ac.sn.co.aa"};
inline constexpr Incoming USERNAME_EMAIL_ADDRESS_NOT_FOUND{"ac.sn.co.ai"};
inline constexpr Incoming SEND_ACTIVATION_CODE_START_OK{"sn.ac.cd.ok"};
inline constexpr Incoming SEND_ACTIVATION_START_OK{"sn.ac.ok"};
inline constexpr Incoming ACTIVATE_USER_CHECK_OK{"ac.us.ck.ok", record<User>("usr")};
inline constexpr Incoming ACTIVATE_USER_CHECK_FAIL{"ac.us.ck.fa"};
inline constexpr Incoming ACTIVATION_USER_OK{"ac.us.ok", record<User>("usr")};
inline constexpr Incoming ACTIVATION_USER_BUDDY_DOES_NOT_EXIST{"ac.us.bdn", text("nm")};
inline constexpr Incoming ACTIVATION_USER_FAIL{"ac.us.fa", text("des")};
inline constexpr Incoming PASSWORD_RESET_SENT{"ac.sn.pw.ok"};
inline constexpr Incoming PASSWORD_RESET_FAIL{"ac.sn.pw.fa"};
inline constexpr Incoming PASSWORD_RESET_OK{"us.pw.re"};
inline constexpr Incoming CHANGE_PASSWORD_OK{"us.pw.ch.ok"};
inline constexpr Incoming CHANGE_PASSWORD_FAILED{"us.pw.ch.fa", text("rs")};
inline constexpr Incoming GET_INVITE_FRIENDS_ASSET_OK{"inv.gt.ast.ok", record<Asset>("ast")};
inline constexpr Incoming INVITE_FRIENDS_CHECK_NOT_STARTED{"inv.fr.ch.ns", record<Asset>("ast")};
inline constexpr Incoming INVITE_FRIENDS_PENDING{"inv.fr.ch.pn", integer("ts"), integer("tl")};
inline constexpr Incoming INVITE_FRIENDS_COMPLETED{"inv.fr.ch.cm", record<Asset>("ast")};
inline constexpr Incoming INVITE_FRIENDS_OK{"inv.fr.st", text("os"),  text("es1"), text("es2"),
                                            text("es3"), text("es4"), text("es5")};
inline constexpr Incoming INVITE_FRIENDS_FAIL{"inv.fr.fa"};
inline constexpr Incoming INVITE_FRIENDS_STATUS_OK{"inv.fr.su.ok"};

inline constexpr const wire::Row* ACCOUNT_MESSAGES[] = {
    &REGISTER_START_OK,
    &REGISTER_START_FAILED,
    &USERNAME_CHECK_OK,
    &USERNAME_ALREADY_EXISTS,
    &USERNAME_INVALID,
    &EMAIL_ALREADY_USED,
    &SUGGEST_USERNAME,
    &INVITEE_FOUND,
    &INVITEE_NOT_FOUND,
    &REGISTER_USER_OK,
    &REGISTER_USER_INVALID,
    &REGISTER_USER_ALREADY_EXISTS,
    &REGISTER_USER_OK_ACTIVATION,
    &GET_ACTIVATION_CODE_OK,
    &ACTIVATION_SEND_CODE_OK,
    &USER_ALREADY_ACTIVATED,
    &USERNAME_EMAIL_ADDRESS_NOT_FOUND,
    &SEND_ACTIVATION_CODE_START_OK,
    &SEND_ACTIVATION_START_OK,
    &ACTIVATE_USER_CHECK_OK,
    &ACTIVATE_USER_CHECK_FAIL,
    &ACTIVATION_USER_OK,
    &ACTIVATION_USER_BUDDY_DOES_NOT_EXIST,
    &ACTIVATION_USER_FAIL,
    &PASSWORD_RESET_SENT,
    &PASSWORD_RESET_FAIL,
    &PASSWORD_RESET_OK,
    &CHANGE_PASSWORD_OK,
    &CHANGE_PASSWORD_FAILED,
    &GET_INVITE_FRIENDS_ASSET_OK,
    &INVITE_FRIENDS_CHECK_NOT_STARTED,
    &INVITE_FRIENDS_PENDING,
    &INVITE_FRIENDS_COMPLETED,
    &INVITE_FRIENDS_OK,
    &INVITE_FRIENDS_FAIL,
    &INVITE_FRIENDS_STATUS_OK,
};

} // namespace ClientEvent
} // namespace vesko
