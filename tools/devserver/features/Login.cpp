/*
 * Takes a client from its first message to a place on a game server. A connection asks for a key
 * with "log.st", proves its password with that key in "log.us", and gets an account on its
 * session. The server lists draw on the world's servers and on who is playing. "ser.jn", on a
 * connection that belongs to a game server, marks the session online and tells the other features.
 */
#include "devserver/features/Login.h"

#include "devserver/Digest.h"
#include "devserver/Server.h"

#include <limits>

namespace vesko::devserver {

Login::Login(Server& server) : Feature(server) {
    // Both messages come before the session has an account, so they are open to anyone.
    server.on("log.st", this, &Login::start, Server::Access::Anyone);
    server.on("log.us", this, &Login::logIn, Server::Access::Anyone);
    server.on("ser.ls", this, &Login::listServers);
    server.on("ser.bui.ls", this, &Login::listBuddiesPerServer);
    server.on("ser.jn", this, &Login::joinServer);
    server.on("sf.ch.ls", [](Session& session, const Element&) { session.send(Element("sf.ch.ls.ok")); });
    server.on("gt.pr", [](Session& session, const Element& request) {
        session.send(Element("gt.pr").with("nm", request.attribute("mid")).withFlag("va", false));
    });
}

void Login::start(Session& session, const Element&) {
    // Each "log.st" replaces the key, so an answer worked out with an earlier one no longer
    // matches.
    session.key = shortDigest(std::to_string(_server.random(0, std::numeric_limits<int>::max())));
    session.send(Element("log.st.ok").with("hk", session.key));
}

void Login::logIn(Session& session, const Element& request) {
    Account* account = _server.world().findAccount(request.attribute("un"));
    // The client answers with the digest of the stored digest followed by the session's key. An
    // account without a digest, or a session that has not asked for a key, cannot log in.
    const bool proved = account && !account->passwordDigest.empty() && !session.key.empty() &&
                        request.attribute("pw") == shortDigest(account->passwordDigest + session.key);
    if (!proved) {
        session.send(Element("log.us.fa"));
    } else if (session.online || _server.findPlayer(account->name)) {
        session.send(Element("log.us.al"));
    } else {
        // Only the account is set here; the session is not online until joinServer.
        session.account = account;
        session.send(Element("log.us.ok").wrap("usr", session.toElement()));
    }
}

void Login::listServers(Session& session, const Element&) {
    std::vector<Element> states;
    for (const GameServer& server : _server.world().servers) {
        Element state("ses");
        state.with("id", server.name).with("ip", _server.options().host).with("po", server.port);
        // Servers are numbered from 1 in the order of the data, as the list holds one state fewer
        // than the number being given.
        state.with("fs", server.freePlaces).with("sid", static_cast<int>(states.size()) + 1).with("rg", server.region);
        states.push_back(std::move(state));
    }
    session.send(Element("ser.ls").wrap("ss", std::move(states)));
}

void Login::listBuddiesPerServer(Session& session, const Element&) {
    std::vector<Element> entries;
    for (const GameServer& server : _server.world().servers) {
        Element entry("sbi");
        for (const std::string& name : session.account->buddies) {
            const Session* buddy = _server.findPlayer(name);
            if (buddy && buddy->serverName == server.name)
                entry.add(Element("bnl").withText(name));
        }
        // A server without any of the player's buddies is left out altogether.
        if (!entry.children().empty())
            entries.push_back(entry.with("srn", server.name));
    }
    session.send(Element("ser.bui.ls").wrap("sbi", std::move(entries)));
}

void Login::joinServer(Session& session, const Element&) {
    // A connection without a game server, or a name that is already playing, gets no reply.
    if (session.serverName.empty() || _server.findPlayer(session.name()))
        return;
    // Set before the notification, so that features hear of a session that is already online.
    session.online = true;
    session.send(Element("ser.jn.ok"));
    _server.notify(&Feature::onServerJoined, session);
}

} // namespace vesko::devserver
