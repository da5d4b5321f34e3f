/*
 * Lets a new player sign up and serves the two pages of rules that go with it. A client can list
 * the starter items, try out a name and look up an inviter before it sends "reg.us", but signUp
 * relies on none of those answers and checks everything again. What it accepts becomes an account
 * row in the world, with the password digest set beside it, and the player then logs in
 * separately. All four messages are answered only on connections that belong to no game server.
 */
#include "devserver/features/Registration.h"

#include "devserver/Digest.h"
#include "devserver/Server.h"

#include <algorithm>
#include <limits>
#include <map>

namespace vesko::devserver {

namespace {

constexpr std::size_t SHORTEST_NAME = 3;
constexpr std::size_t LONGEST_NAME = 16;
// Counted in hex digits, as isHexDigest requires.
constexpr std::size_t DIGEST_LENGTH = 16;

/// The kinds of a starter look, one item of each; the hair comes in several types.
std::string starterKind(const std::string& type) {
    // "HAR1" to "HAR4" count as hair, so a look cannot hold two of them. "HAR5" stays a kind of
    // its own, which starterLook then refuses.
    if (type == "HAIR" || (type.size() == 4 && type.starts_with("HAR") && type[3] >= '1' && type[3] <= '4'))
        return "HAIR";
    return type;
}

// Capital hex digits are refused. signUp stores the text as it came, and Login joins it with the
// session's key before digesting, so its exact spelling matters.
bool isHexDigest(std::string_view text) {
    return text.size() == DIGEST_LENGTH &&
           std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// A rough check only: something before the first at sign, a dot somewhere after it, and no dot at
// the end. Looking at the last character needs a text that is not empty, which finding the at sign
// has already shown.
bool isPlausibleEmail(std::string_view address) {
    const std::size_t at = address.find('@');
    return at != std::string_view::npos && at > 0 && address.find('.', at) != std::string_view::npos &&
           address.back() != '.';
}

// The title serves as both the window title and the heading. Title and body go in as markup,
// without escaping, so callers pass fixed text.
Page htmlPage(std::string_view title, std::string_view body) {
    std::string html = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>";
    html += title;
    html +=
        "</title><style>body{font-family:sans-serif;background:#FFF6E0;color:#15406D;max-width:36em;margin:2em auto;"
        "padding:0 1em;line-height:1.5}h1{color:#EA2F73}li{margin:.4em 0}</style></head><body><h1>";
    html += title;
    html += "</h1>";
    html += body;
    html += "</body></html>";
    return {html};
}

constexpr std::string_view TERMS = R"(<p>Lorvane Vesko is a world for children to explore, play and make friends.
These are the few things that everyone agrees to when they join.</p>
<ul>
<li>A parent or guardian says yes to the account, with their own e-mail address.</li>
<li>Your account is yours alone. Never share your password, not even with a best friend.</li>
<li>Stars and eCoins are for fun inside the world. They are not money and cannot be swapped for money.</li>
<li>We may close an account that breaks the code of conduct.</li>
<li>We keep only what the game needs: your name, your look and your parent's address. We never sell it.</li>
</ul>
<p>Questions? Ask a grown-up to write to us.</p>)";

constexpr std::string_view CODE_OF_CONDUCT = R"(<p>Everybody here wants to have a good time. Help them!</p>
<ul>
<li>Be kind. Say nice things, or nothing at all.</li>
<li>Keep your real name, your address, your school and your phone number secret.</li>
<li>Never tell anyone your password.</li>
<li>No bullying, no rude words, no pretending to be someone else.</li>
<li>If someone makes you feel bad, report them and tell a grown-up.</li>
</ul>
<p>Have fun, and welcome to Lorvane Vesko!</p>)";

} // namespace

Registration::Registration(Server& server) : Feature(server) {
    // Wraps a handler so that it runs only on a connection without a game server; elsewhere the
    // request gets no reply. The inner function copies both this and the method pointer, because
    // the parameter is gone by the time a request arrives.
    const auto onLoginPorts = [this](void (Registration::*serve)(Session&, const Element&)) {
        return [this, serve](Session& session, const Element& request) {
            if (session.serverName.empty())
                (this->*serve)(session, request);
        };
    };
    server.on("reg.st", onLoginPorts(&Registration::listStarters), Server::Access::Anyone);
    server.on("reg.ck", onLoginPorts(&Registration::checkName), Server::Access::Anyone);
    server.on("register.invite.chk.usr", onLoginPorts(&Registration::checkInviter), Server::Access::Anyone);
    server.on("reg.us", onLoginPorts(&Registration::signUp), Server::Access::Anyone);
    servePages();
}

void Registration::listStarters(Session& session, const Element&) {
    Element catalog("ct");
    for (const Item& item : _server.world().items) {
        // The same flag that starterLook demands, so nothing outside this catalog can be signed up
        // with.
        if (item.row.flag("starter"))
            catalog.add(item.toElement());
    }
    // Its key is never used: the connection does not log in.
    const std::string key = shortDigest(std::to_string(_server.random(0, std::numeric_limits<int>::max())));
    session.send(Element("reg.st.ok").with("hk", key).wrap("ct", std::move(catalog)));
}

// The first check that fails decides the reply: the form of the name, then whether it is taken,
// then how many accounts share the address. A missing address counts as shared by none and passes
// here, though signUp refuses it.
void Registration::checkName(Session& session, const Element& request) {
    const std::string name = request.attribute("un");
    if (!isValidName(name)) {
        session.send(Element("reg.ck.iv"));
    } else if (_server.world().findAccount(name)) {
        // A taken name is answered with a free one where one can be found, otherwise with the
        // plain refusal.
        if (const std::optional<std::string> suggestion = suggestionFor(name))
            session.send(Element("reg.ck.sgun").with("un", *suggestion));
        else
            session.send(Element("reg.ck.ae"));
    } else if (const int sharing = accountsWith(request.attribute("em")); sharing >= ACCOUNTS_PER_EMAIL) {
        // Carries how many accounts already use the address.
        session.send(Element("reg.ck.em").with("me", sharing));
    } else {
        session.send(Element("reg.ck.ok"));
    }
}

// The answer is for the client's form only; signUp looks the inviter up again.
void Registration::checkInviter(Session& session, const Element& request) {
    const std::string name = request.attribute("ne1");
    if (_server.world().findAccount(name))
        session.send(Element("register.invite.chk.usr.ok").with("tuid", name));
    else
        session.send(Element("register.invite.chk.usr.fail").with("tuid", name).with("dst", "NOT_FOUND"));
}

void Registration::signUp(Session& session, const Element& request) {
    const std::string name = request.attribute("un");
    const std::string gender = request.attribute("gn");
    const std::string email = request.attribute("em");
    const std::string invitation = request.attribute("ad1");
    const Element& avatar = request.child("ava");
    // Null when the avatar is not a complete starter look for this gender; the request is then
    // refused below.
    const std::optional<std::vector<std::string>> look = starterLook(avatar, gender);

    // "##0" means that nobody invited the player. Otherwise the name follows a prefix of four
    // characters: "##1#star" gives "star", which must be an account.
    const bool inviterKnown =
        invitation == "##0" || (invitation.starts_with("##1#") && _server.world().findAccount(invitation.substr(4)));
    // Tested first, so that a taken name gets its own reply even when other fields are wrong too.
    if (_server.world().findAccount(name)) {
        session.send(Element("reg.us.ae"));
        return;
    }
    // The name check is a separate request that may never have been sent, and its answer may be
    // out of date, so its rules are applied here once more.
    if (!isValidName(name) || !isHexDigest(request.attribute("pw")) || !isPlausibleEmail(email) ||
        accountsWith(email) >= ACCOUNTS_PER_EMAIL || !look || !inviterKnown) {
        session.send(Element("reg.us.iv"));
        return;
    }

    std::string wears;
    for (const std::string& item : *look)
        wears += item + " ";
    Element row("account");
    row.with("name", name).with("gender", gender).with("email", email).with("wears", wears);
    // Numbers out of range are moved to the nearest end rather than refused: an eye of 9 becomes
    // 3, a skin of -1 becomes 0.
    row.with("eye", std::clamp(avatar.number("eye"), 0, 3)).with("skin", std::clamp(avatar.number("st"), 0, 5));
    row.with("stars", WELCOME_STARS);
    // Any other invitation has passed inviterKnown, so it is sure to have the four characters that
    // are cut off.
    if (invitation != "##0")
        row.with("invitedBy", invitation.substr(4));
    Account& account = _server.world().addAccount(row);
    // The digest goes on the account, not into the row. Login turns away an account whose digest
    // is empty, so without this line the player could not get in.
    account.passwordDigest = request.attribute("pw");
    session.send(Element("reg.us.ok"));
}

// Length, characters and the reserved names all count. Capitals are not allowed: "Star" fails,
// while "star_1" passes unless it is reserved.
bool Registration::isValidName(std::string_view name) {
    const bool wellFormed =
        name.size() >= SHORTEST_NAME && name.size() <= LONGEST_NAME &&
        std::ranges::all_of(name, [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; });
    return wellFormed && std::ranges::find(RESERVED_NAMES, name) == std::end(RESERVED_NAMES);
}

// Reads the "email" attribute that signUp writes into the row, going through all accounts. An
// empty address is shared by none, so accounts without one do not count together.
int Registration::accountsWith(std::string_view email) const {
    // Addresses are told apart without regard to case.
    const auto lower = [](std::string_view text) {
        std::string lowered(text);
        // Only A to Z are changed, so the result does not depend on the locale.
        std::ranges::transform(lowered, lowered.begin(),
                               [](char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; });
        return lowered;
    };
    int sharing = 0;
    for (const auto& [name, account] : _server.world().accounts)
        sharing += !email.empty() && lower(account.row.attribute("email")) == lower(email) ? 1 : 0;
    return sharing;
}

// Adds a random number of two digits until the name is free, and gives up after a fixed number of
// tries, so a free name may exist even when none is returned.
std::optional<std::string> Registration::suggestionFor(const std::string& name) {
    constexpr int LOWEST = 10;
    constexpr int HIGHEST = 99;
    constexpr int TRIES = 20;
    for (int attempt = 0; attempt < TRIES; ++attempt) {
        const std::string suggestion = name + std::to_string(_server.random(LOWEST, HIGHEST));
        // Each suffix has two digits, so a further try would be just as long: a name of 15
        // characters makes 17, over the limit of 16.
        if (suggestion.size() > LONGEST_NAME)
            return std::nullopt;
        if (!_server.world().findAccount(suggestion))
            return suggestion;
    }
    return std::nullopt;
}

// Returns the item names, one of each of the five kinds, or nothing if an item is unknown, not a
// starter, of the wrong gender, doubled or missing.
std::optional<std::vector<std::string>> Registration::starterLook(const Element& avatar,
                                                                  const std::string& gender) const {
    if (gender != "female" && gender != "male")
        return std::nullopt;
    const std::string letter = gender == "female" ? "f" : "m";

    std::map<std::string, std::string> byKind;
    for (const Element& worn : avatar.children()) {
        const Item* item = _server.world().findItem(worn.child("ast").attribute("nm"));
        if (!item || !item->row.flag("starter"))
            return std::nullopt;
        const std::string kind = starterKind(item->row.attribute("tp"));
        const std::string itemGender = item->row.attribute("gn", "u");
        // An item without a gender reads as "u", which matches neither letter, so only the kind
        // "AIRB" may go without one or cross over.
        const bool fits = kind == "AIRB" || itemGender == letter;
        // The insertion fails when the kind is already there: "HAR1" and "HAR3" both become
        // "HAIR", and the look is refused.
        if (!fits || !byKind.emplace(kind, item->name).second)
            return std::nullopt;
    }
    std::vector<std::string> names;
    // Fixes the order of the result, whatever order the client sent.
    for (const char* kind : {"HAIR", "PANT", "SHRT", "SHOE", "AIRB"}) {
        const auto found = byKind.find(kind);
        if (found == byKind.end())
            return std::nullopt;
        names.push_back(found->second);
    }
    // All five kinds are present by now, so a difference means one too many, such as a sixth item
    // of a kind not listed above.
    if (byKind.size() != names.size())
        return std::nullopt;
    return names;
}

void Registration::servePages() {
    WebServer& web = _server.web();
    web.addRoute("/termspopup.html", [](const std::string& path) -> std::optional<Page> {
        // Portraits registers a whole folder with the same call, so a route can receive longer
        // paths too; only the exact one is answered.
        if (path != "/termspopup.html")
            return std::nullopt;
        return htmlPage("The rules of Lorvane Vesko", TERMS);
    });
    web.addRoute("/codeofconductpopup.html", [](const std::string& path) -> std::optional<Page> {
        if (path != "/codeofconductpopup.html")
            return std::nullopt;
        return htmlPage("Be a good friend", CODE_OF_CONDUCT);
    });
}

} // namespace vesko::devserver
