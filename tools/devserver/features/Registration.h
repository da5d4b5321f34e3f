#pragma once

#include "devserver/Element.h"
#include "devserver/Feature.h"

#include <optional>

namespace vesko::devserver {

/// New accounts: the starter looks, the checks of a name, an e-mail address and an inviter, the sign-up itself, and
/// the two pages that the sign-up links to.
///
/// It all happens on a login port, on a connection that never logs in; a game server ignores it.
class Registration final : public Feature {
public:
    /// A name that is free but cannot be had.
    static constexpr const char* RESERVED_NAMES[] = {"admin", "moderator", "vesko", "lorvane", "staff"};
    /// So many accounts may share a parent's address.
    static constexpr int ACCOUNTS_PER_EMAIL = 3;
    /// What a new account starts with.
    static constexpr int WELCOME_STARS = 500;

    explicit Registration(Server& server);

private:
    void listStarters(Session& session, const Element& request);
    void checkName(Session& session, const Element& request);
    void checkInviter(Session& session, const Element& request);
    void signUp(Session& session, const Element& request);

    static bool isValidName(std::string_view name);
    int accountsWith(std::string_view email) const;
    /// A free name made from a taken one; none when every such name would be too long.
    std::optional<std::string> suggestionFor(const std::string& name);
    /// The names of the starter items that the look wears, when it is one that a newcomer of that gender may choose.
    std::optional<std::vector<std::string>> starterLook(const Element& avatar, const std::string& gender) const;
    void servePages();
};

} // namespace vesko::devserver
