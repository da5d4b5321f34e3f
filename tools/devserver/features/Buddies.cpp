/*
 * Keeps buddy lists, pending requests and ignore lists, and tells online players when they change
 * or when a buddy comes or goes. invite() files a request under the invited player's name, and
 * accept() works only if it finds one there. Buddies are stored in both accounts, so whatever adds
 * or removes one must change both sets. Ignore lists go one way and live in this feature.
 */
#include "devserver/features/Buddies.h"

#include "devserver/Server.h"

namespace vesko::devserver {

namespace {

/// How long the residents of a lively world think before they take a buddy request.
constexpr double RESIDENT_THOUGHT = 2;

} // namespace

Buddies::Buddies(Server& server) : Feature(server) {
    for (auto& [name, account] : server.world().accounts) {
        for (const std::string& buddy : account.buddies) {
            // If A's row names B, B gains A here. When the loop reaches B, adding B to A changes
            // nothing. A name without an account is not mirrored.
            if (Account* other = server.world().findAccount(buddy))
                other->buddies.insert(name);
        }
        for (const std::string& ignored : account.row.words("ignores"))
            _ignored[name].insert(ignored);
    }
    server.on("bu.ls", this, &Buddies::list);
    server.on("rm.iv", this, &Buddies::invite);
    server.on("bu.ac", this, &Buddies::accept);
    server.on("bu.rm", this, &Buddies::remove);
    server.on("ig.ls", this, &Buddies::listIgnored);
    server.on("ig.usr", this, &Buddies::ignore);
    server.on("ig.rm", this, &Buddies::unignore);
}

bool Buddies::ignores(std::string_view who, std::string_view whom) const {
    // find() is used because operator[] would add an empty list, which a const method cannot do.
    const auto list = _ignored.find(who);
    return list != _ignored.end() && list->second.contains(std::string(whom));
}

void Buddies::onServerJoined(Session& session) {
    tellBuddies(*session.account, Element("bu.jn").wrap("bu", entryOf(session.name())));
}

void Buddies::onSessionEnded(Session& session) {
    // A connection that closes before login has no account, and so no buddies to tell.
    if (session.account)
        tellBuddies(*session.account, Element("bu.lo").with("un", session.name()));
}

void Buddies::list(Session& session, const Element&) {
    std::vector<Element> entries;
    for (const std::string& name : session.account->buddies)
        entries.push_back(entryOf(name));
    session.send(Element("bu.ls").wrap("bl", std::move(entries)));
}

void Buddies::invite(Session& session, const Element& request) {
    const std::string name = request.attribute("bu");
    Account* invited = _server.world().findAccount(name);
    const std::string& from = session.name();
    // Dropped without a reply, so the sender does not learn that it is being ignored.
    if (!invited || name == from || invited->buddies.contains(from) || ignores(name, from))
        return;
    // Filed before the online check, so a player who is offline now can still accept later. Asking
    // again keeps one entry.
    _requests[name].insert(from);
    Session* there = _server.findPlayer(name);
    if (!there)
        return;
    there->send(Element("bu.rqd").with("un", from).with("gn", session.account->gender));
    // Nobody plays the residents, so they say yes to everybody.
    if (there->isScripted() && _server.options().lively)
        _server.after(RESIDENT_THOUGHT, [this, name, from] {
            // The resident is looked up again, since its session may have ended in the meantime.
            // The cast also gives null when a client is online under that name, so nothing is
            // accepted on a real player's behalf.
            if (auto* resident = dynamic_cast<ScriptedPlayer*>(_server.findPlayer(name)))
                resident->request(Element("bu.ac").with("un", from));
        });
}

void Buddies::accept(Session& session, const Element& request) {
    const std::string asker = request.attribute("un");
    const std::string& name = session.name();
    auto& asked = _requests[name];
    Account* other = _server.world().findAccount(asker);
    // Erasing uses the request up, so a second accept does nothing, and nobody can become a buddy
    // of someone who never asked. After A invites B, _requests["B"] holds "A" until B accepts.
    if (!other || !asked.erase(asker))
        return;
    session.account->buddies.insert(asker);
    other->buddies.insert(name);
    session.send(Element("bu.ac.ok").wrap("bl", entryOf(asker)));
    if (Session* there = _server.findPlayer(asker))
        there->send(Element("bu.ac.ok").wrap("bl", entryOf(name)));
}

void Buddies::remove(Session& session, const Element& request) {
    const std::string buddy = request.attribute("un");
    const std::string& name = session.name();
    Account* other = _server.world().findAccount(buddy);
    // Does nothing unless the two are buddies; otherwise both sets lose the other name, even if
    // the other player is offline.
    if (!other || !session.account->buddies.erase(buddy))
        return;
    other->buddies.erase(name);
    session.send(Element("bu.rm").with("bu", buddy));
    if (Session* there = _server.findPlayer(buddy))
        there->send(Element("bu.rm").with("bu", name));
}

void Buddies::listIgnored(Session& session, const Element&) {
    std::vector<Element> entries;
    for (const std::string& name : _ignored[session.name()])
        entries.push_back(Element("ig").with("un", name));
    session.send(Element("ig.ls").wrap("il", std::move(entries)));
}

void Buddies::ignore(Session& session, const Element& request) {
    const std::string name = request.attribute("un");
    // No reply is sent, and an existing buddy stays a buddy.
    if (_server.world().findAccount(name) && name != session.name())
        _ignored[session.name()].insert(name);
}

void Buddies::unignore(Session& session, const Element& request) {
    _ignored[session.name()].erase(request.attribute("un"));
}

Element Buddies::entryOf(const std::string& name) const {
    return Element("bu").with("un", name).withFlag("bs", _server.findPlayer(name) != nullptr);
}

void Buddies::tellBuddies(const Account& account, const Element& message) const {
    for (const std::string& buddy : account.buddies) {
        if (Session* there = _server.findPlayer(buddy))
            there->send(message);
    }
}

} // namespace vesko::devserver
