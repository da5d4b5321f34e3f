/*
 * Tests the sign-up rules and the starter avatar choice against tables of inputs and expected
 * answers. Each test loops over its table, and the text after the check puts the failing input
 * into the message. The calls share no state, so a case can be added or moved freely.
 */
#include "ui/register/SignUpRules.h"
#include "ui/register/AvatarSelection.h"

#include <gtest/gtest.h>

namespace vesko {
namespace {

// The order of the rules shows where a password breaks two of them: "sunny" is both too short and
// without a digit, and the length is told. The comparison with the username minds case, and the
// easy passwords are matched whole, so "1234567890" passes while "12345678910" does not.
TEST(SignUpRules, TheFirstBrokenPasswordRuleIsTold) {
    const struct {
        std::string_view password;
        std::string_view username;
        std::optional<std::string_view> problem;
    } cases[] = {
        {"sun42", "kid", "Password must be at least 6 characters long."},
        {"sunny", "kid", "Password must be at least 6 characters long."},
        {"sunny4", "kid", std::nullopt},
        {"kid12345", "kid12345", "Password cannot be same as your username."},
        {"Kid12345", "kid12345", std::nullopt},
        {"123456", "kid", "That password is too easy. Try a different password."},
        {"12345678910", "kid", "That password is too easy. Try a different password."},
        {"qwerty", "kid", "That password is too easy. Try a different password."},
        {"abc123", "kid", "That password is too easy. Try a different password."},
        {"1234567890", "kid", std::nullopt},
        {"sunnyday", "kid", "Password must contain at least 1 number."},
        {"sunnyday", "sunnyday", "Password cannot be same as your username."},
        {"SunnyDay7", "kid", std::nullopt},
    };
    for (const auto& [password, username, problem] : cases)
        EXPECT_EQ(SignUpRules::passwordProblem(password, username), problem) << password;
}

TEST(SignUpRules, AnAddressIsANameAnAtSignAndDottedLabels) {
    const struct {
        std::string_view address;
        bool valid;
    } cases[] = {
        {"mum@example.com", true},
        {"Mum.Kid_2-x@mail.example.co.uk", true},
        {"dad@home-town.org", true},
        {"a@b.cd", true},
        {"a@b.c", false},
        {"@example.com", false},
        {"mum@", false},
        {"mum@example", false},
        {"mum@.com", false},
        {"mum@example..com", false},
        {"mum@exa_mple.com", false},
        {"mum@example.c-m", false},
        {"mum@@example.com", false},
        {"mum smith@example.com", false},
        {"m\xC3\xBCm@example.com", false},
        {"", false},
    };
    for (const auto& [address, valid] : cases)
        EXPECT_EQ(SignUpRules::isValidEmail(address), valid) << address;
}

// Of three looks, the first takes draws below 0.25 and the last those from 0.75, which leaves half
// of the range to the middle one. A count of zero still gives index 0.
TEST(StarterLooks, PicksHalfAsOftenAtTheEndsAndStandInAGrid) {
    const struct {
        double draw;
        int count;
        int index;
    } picks[] = {
        {0, 1, 0},    {0.99, 1, 0}, {0, 2, 0},    {0.49, 2, 0}, {0.5, 2, 1},   {0.99, 2, 1},
        {0.24, 3, 0}, {0.25, 3, 1}, {0.74, 3, 1}, {0.75, 3, 2}, {0.999, 7, 6}, {0, 0, 0},
    };
    for (const auto& [draw, count, index] : picks)
        EXPECT_EQ(AvatarSelection::pickIndex(draw, count), index) << draw << " of " << count;

    // Five columns stand 100 apart and rows 140 apart: index 14 is column 4 of row 2, so 120 + 400
    // and 280 + 280.
    EXPECT_EQ(AvatarSelection::POSITION(0), (Point{120, 280}));
    EXPECT_EQ(AvatarSelection::POSITION(4), (Point{520, 280}));
    EXPECT_EQ(AvatarSelection::POSITION(5), (Point{120, 420}));
    EXPECT_EQ(AvatarSelection::POSITION(14), (Point{520, 560}));
}

} // namespace
} // namespace vesko
