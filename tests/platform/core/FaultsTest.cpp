/*
 * Checks that Faults counts each report but stores the text of only the first KEPT, joined as
 * place, colon and message, until clear empties both.
 */
#include "platform/core/Faults.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace vesko {
namespace {

TEST(Faults, KeepTheFirstFewAndCountTheRest) {
    constexpr std::size_t REPORTED = Faults::KEPT + 30;
    Faults faults;
    EXPECT_TRUE(faults.empty());
    for (std::size_t number = 0; number < REPORTED; ++number)
        faults.report("a listener of \"rm.us.mv\"", fmt::format("no seat {}", number));

    EXPECT_FALSE(faults.empty());
    EXPECT_EQ(faults.count(), REPORTED);
    ASSERT_EQ(faults.first().size(), Faults::KEPT);
    EXPECT_EQ(faults.first().front(), "a listener of \"rm.us.mv\": no seat 0");
    // Numbering starts at 0, so the last text stored is KEPT - 1. Later reports do not replace
    // earlier ones.
    EXPECT_EQ(faults.first().back(), fmt::format("a listener of \"rm.us.mv\": no seat {}", Faults::KEPT - 1));

    faults.clear();
    EXPECT_TRUE(faults.empty());
    EXPECT_TRUE(faults.first().empty());
    faults.report("reading \"rm.us.mv\"", "bad");
    EXPECT_EQ(faults.count(), 1);
}

} // namespace
} // namespace vesko
