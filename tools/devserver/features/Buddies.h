#pragma once

#include "devserver/Element.h"
#include "devserver/Feature.h"

#include <map>
#include <set>

namespace vesko::devserver {

struct Account;

/// Buddies, buddy requests and the ignore list. Being buddies goes both ways, whichever account of the data file names
/// the other. A request waits until it is accepted; a declined one is simply never answered. In a lively world the
/// scripted players accept every request.
class Buddies final : public Feature {
public:
    explicit Buddies(Server& server);

    /// Whether `who` has `whom` on their ignore list, and so hears nothing that `whom` says or does.
    bool ignores(std::string_view who, std::string_view whom) const;

    void onServerJoined(Session& session) override;
    void onSessionEnded(Session& session) override;

private:
    void list(Session& session, const Element& request);
    void invite(Session& session, const Element& request);
    void accept(Session& session, const Element& request);
    void remove(Session& session, const Element& request);
    void listIgnored(Session& session, const Element& request);
    void ignore(Session& session, const Element& request);
    void unignore(Session& session, const Element& request);

    /// The buddy as "bu".
    Element entryOf(const std::string& name) const;
    /// Tells every buddy of the player who is online.
    void tellBuddies(const Account& account, const Element& message) const;

    /// Who has asked each player to be their buddy.
    std::map<std::string, std::set<std::string>, std::less<>> _requests;
    /// Each player's ignore list, which the data file's "ignores" starts.
    std::map<std::string, std::set<std::string>, std::less<>> _ignored;
};

} // namespace vesko::devserver
