/*
 * Checks the text that `Address` builds from outside parts, case by case, with an empty text for
 * what it refuses.
 */
#include "platform/net/Address.h"

#include <gtest/gtest.h>

namespace vesko {
namespace {

TEST(Address, OutsideTextIsEncodedOrRefused) {
    const Address site("http://example.test:81");
    // `path` keeps "/" as a separator, while `segment` encodes it as "%2F". A "%" is itself
    // encoded, so "%2e%2e" cannot turn into "..". A refusal sticks: after "/..", adding a good
    // path and a query still gives nothing.
    const std::pair<Address, std::string_view> cases[] = {
        {site.path("/r1").path("/a b/é.png"), "http://example.test:81/r1/a%20b/%C3%A9.png"},
        {site.path("/x?y#z/%2e%2e"), "http://example.test:81/x%3Fy%23z/%252e%252e"},
        {site.segment("a/b").query("v12").query("id", "1&2=3"), "http://example.test:81/a%2Fb?v12&id=1%262%3D3"},
        {site.path("/a..b"), "http://example.test:81/a..b"},
        {site.path("/a/../b"), ""},
        {site.path("/a/.").path("./b"), ""},
        {site.path("/a\\..\\b"), ""},
        {site.segment(".."), ""},
        {site.path("/a\r\nHost: other"), ""},
        {site.path("@other.test/"), ""},
        {site.path("0/a"), ""},
        {site.path("/..").path("/fine").query("v1"), ""},
        {Address("file:///etc/passwd"), ""},
        {Address("http:///a"), ""},
    };
    for (const auto& [address, text] : cases)
        EXPECT_EQ(address.text(), text);
    EXPECT_EQ(site.host(), "example.test");
}

} // namespace
} // namespace vesko
