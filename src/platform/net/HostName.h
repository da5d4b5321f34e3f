#pragma once

#include <string_view>

namespace vesko {

/// A host as a server is named on the command line, without a port: labels of letters, digits and inner hyphens
/// between dots, as in a name or an IPv4 address, or an IPv6 address without brackets. Each has its longest length.
bool isHostName(std::string_view host);

} // namespace vesko
