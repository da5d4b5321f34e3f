/*
 * Wraps a list of ServerInfo records in one "rl" element that has no attributes of its own.
 */
#pragma once

#include "client/entity/Record.h"
#include "client/entity/ServerInfo.h"

namespace vesko {

/// A list of servers.
struct Realm final : Record<Realm> {
    static constexpr std::string_view TAG = "rl";

    RecordList<ServerInfo> serverInfoList;

    static void describe(auto& form, auto& self) { form.children(self.serverInfoList); }
};

} // namespace vesko
