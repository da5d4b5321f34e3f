#pragma once

#include "client/net/Outgoing.h"

namespace vesko {

/// Sanctions, reports, word lists, and what the server asks to be shown.
namespace ClientRequest {

using wire::Outgoing, wire::body, wire::text;

inline constexpr Outgoing TEST_SENTENCE{"us.ch.tst", text("wod")};
inline constexpr Outgoing ADMIN_ADD_WORD_TO_DICTIONARY{"adm.ad.wd", text("wod"), text("wtp"), text("ad1")};
inline constexpr Outgoing ADMIN_REMOVE_WORD_FROM_DICTIONARY{"adm.rm.wd", text("wod"), text("wtp"), text("ad1")};
inline constexpr Outgoing ADMIN_DOWNGRADE_WORD_FROM_DICTIONARY{"adm.dw.wd", text("wod")};
inline constexpr Outgoing ADMIN_COMMAND{"adm.cm", body()};
inline constexpr Outgoing REPORT_USER{"rep.us", text("ne1"), text("ne2")};
inline constexpr Outgoing REPORT_BUG{"rp.bug", body()};
inline constexpr Outgoing INCIDENT_REPORT{"in.rp", text("gm")};

} // namespace ClientRequest
} // namespace vesko
