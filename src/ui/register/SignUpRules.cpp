/*
 * Judges a password and an e-mail address by their characters alone, with no state and no server.
 * The password tests stop at the first failure, so their order decides which message comes back.
 */
#include "ui/register/SignUpRules.h"

#include <algorithm>

namespace vesko::SignUpRules {

namespace {

bool isLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::optional<std::string_view> passwordProblem(std::string_view password, std::string_view username) {
    if (password.size() < SHORTEST_PASSWORD)
        return "Password must be at least 6 characters long.";
    if (password == username)
        return "Password cannot be same as your username.";
    // Comes before the digit test, so "qwerty" is called too easy instead of being told to add a
    // number.
    if (std::ranges::find(EASY_PASSWORDS, password) != std::end(EASY_PASSWORDS))
        return "That password is too easy. Try a different password.";
    if (std::ranges::none_of(password, isDigit))
        return "Password must contain at least 1 number.";
    return std::nullopt;
}

bool isValidEmail(std::string_view address) {
    // Cuts at the first "@"; a second one lands in the domain, where no label or last part may
    // hold it.
    const std::size_t at = address.find('@');
    if (at == std::string_view::npos || at == 0)
        return false;
    const std::string_view local = address.substr(0, at);
    if (!std::ranges::all_of(local, [](char c) { return isLetterOrDigit(c) || c == '_' || c == '.' || c == '-'; }))
        return false;

    // The domain: one or more labels that each end in a dot, then the last part.
    std::string_view domain = address.substr(at + 1);
    const std::size_t lastDot = domain.rfind('.');
    if (lastDot == std::string_view::npos)
        return false;
    const std::string_view last = domain.substr(lastDot + 1);
    if (last.size() < 2 || !std::ranges::all_of(last, isLetterOrDigit))
        return false;
    // Keeps the final dot, so each search below finds one: "mail.example." steps `start` from 0 to
    // 5 to 13, its size, and ends. Without that dot `npos + 1` would wrap to 0 and the loop would
    // not end.
    domain = domain.substr(0, lastDot + 1);
    std::size_t start = 0;
    while (start < domain.size()) {
        const std::size_t dot = domain.find('.', start);
        const std::string_view label = domain.substr(start, dot - start);
        if (label.empty() || !std::ranges::all_of(label, [](char c) { return isLetterOrDigit(c) || c == '-'; }))
            return false;
        start = dot + 1;
    }
    return true;
}

} // namespace vesko::SignUpRules
