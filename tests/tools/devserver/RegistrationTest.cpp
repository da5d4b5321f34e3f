#include "devserver/Digest.h"
#include "support/standin/StandIn.h"

#include <gtest/gtest.h>
#include <httplib.h>

namespace vesko {
namespace {

using devserver::Element;

/// The stand-in's answer to one request from a visitor on a login port.
class SignUpDesk : public testing::Test {
protected:
    // These two settings set the visitor apart from a player as addPlayer leaves it, whose sign-up
    // goes unanswered in the test of the game servers.
    SignUpDesk() {
        _visitor->serverName.clear();
        _visitor->online = false;
    }

    // Returns the newest reply with a tag that starts with the prefix and has been heard more
    // often than at the last look, or an element tagged none. A new reply outside the prefix stays
    // uncounted, so a later call with a fitting prefix would return it.
    Element ask(const Element& request, std::string_view replyPrefix) {
        _visitor->request(request);
        standIn.step();
        standIn.step();
        for (const char* tag :
             {"reg.ck.ok", "reg.ck.ae", "reg.ck.iv", "reg.ck.sgun", "reg.ck.em", "reg.us.ok", "reg.us.iv", "reg.us.ae",
              "register.invite.chk.usr.ok", "register.invite.chk.usr.fail", "reg.st.ok"}) {
            if (!std::string_view(tag).starts_with(replyPrefix))
                continue;
            auto heard = _visitor.heard(tag);
            // The list of replies keeps growing, so its length tells a new one from an old. Of the
            // refusals tagged reg.ck.iv, the first raises the count from 0 to 1 and the second
            // from 1 to 2.
            if (heard.size() > _seen[tag]) {
                _seen[tag] = heard.size();
                return heard.back();
            }
        }
        return Element("none");
    }

    static Element check(std::string_view name, std::string_view email = "kid@example.com") {
        return Element("reg.ck").with("un", name).with("em", email);
    }

    /// A sign-up with a starter look, as the client sends it.
    static Element signUp(std::string_view name, std::string_view email = "kid@example.com",
                          std::string_view invitation = "##0",
                          std::vector<std::string> look = {"girl-hair-03", "girl-bottom-01", "girl-top-02",
                                                           "girl-shoes-01", "uni-board-01"}) {
        // The eye 2 and the st 5 are what a test below reads back from the account as eye and
        // skin.
        Element avatar("ava");
        avatar.with("id", 0).with("nm", "null").with("gn", "female").with("eye", 2).with("st", 5);
        for (const std::string& item : look)
            avatar.add(Element("ust").add(Element("ast").with("nm", item)));
        Element request("reg.us");
        request.with("un", name).with("pw", devserver::shortDigest("sunny42")).with("em", email);
        request.with("gn", "female").with("ad1", invitation).with("ad2", "False");
        return request.add(avatar);
    }

    // Has to stand before _visitor, which is made from it, as members are built in the order of
    // their declaration.
    StandIn standIn;

private:
    StandIn::Player _visitor = standIn.addPlayer("visitor", "");
    std::map<std::string, std::size_t> _seen;
};

TEST_F(SignUpDesk, ChecksNamesAddressesAndInviters) {
    // Sixteen characters long. The taken name mia is answered with a suggestion two characters
    // longer, this one with a plain refusal.
    standIn.world().addAccount(Element("account").with("name", "sixteen_letters1"));
    for (int sharing = 0; sharing < 3; ++sharing)
        standIn.world().addAccount(
            Element("account").with("name", "kid" + std::to_string(sharing)).with("email", "busy@home.org"));

    const struct {
        Element request;
        std::string reply;
    } cases[] = {
        {check("brandnew"), "reg.ck.ok"},
        {check("mia"), "reg.ck.sgun"},
        {check("sixteen_letters1"), "reg.ck.ae"},
        {check("admin"), "reg.ck.iv"},
        {check("Create Username"), "reg.ck.iv"},
        {check("ab"), "reg.ck.iv"},
        {check("brandnew", "busy@home.org"), "reg.ck.em"},
        {check("brandnew", "Busy@Home.org"), "reg.ck.em"},
        {Element("register.invite.chk.usr").with("ne1", "leo"), "register.invite.chk.usr.ok"},
        {Element("register.invite.chk.usr").with("ne1", "nobody"), "register.invite.chk.usr.fail"},
    };
    for (const auto& [request, reply] : cases) {
        const Element heard = ask(request, request.tag() == "reg.ck" ? "reg.ck" : "register");
        EXPECT_EQ(heard.tag(), reply) << request.toXml();
        if (reply == "reg.ck.sgun") {
            EXPECT_TRUE(heard.attribute("un").starts_with("mia") && heard.attribute("un").size() == 5);
            EXPECT_EQ(standIn.world().findAccount(heard.attribute("un")), nullptr);
        }
    }
}

// The cases noboard, boyshoes and shopitem each depart from the accepted look in one item: the
// board is left out, girl-shoes-01 becomes boy-shoes-01, or girl-hair-03 becomes girl-hair-08. The
// first newkid makes the account that the second then runs into, so these two must keep their
// order.
TEST_F(SignUpDesk, MakesAnAccountOnlyForAStarterLookThatFits) {
    const struct {
        Element request;
        std::string reply;
    } cases[] = {
        {signUp("mia"), "reg.us.ae"},
        {signUp("nofriend", "kid@example.com", "##1#nobody"), "reg.us.iv"},
        {signUp("noboard", "kid@example.com", "##0",
                {"girl-hair-03", "girl-bottom-01", "girl-top-02", "girl-shoes-01"}),
         "reg.us.iv"},
        {signUp("boyshoes", "kid@example.com", "##0",
                {"girl-hair-03", "girl-bottom-01", "girl-top-02", "boy-shoes-01", "uni-board-01"}),
         "reg.us.iv"},
        {signUp("shopitem", "kid@example.com", "##0",
                {"girl-hair-08", "girl-bottom-01", "girl-top-02", "girl-shoes-01", "uni-board-01"}),
         "reg.us.iv"},
        {signUp("bad address", "kid-at-home"), "reg.us.iv"},
        {signUp("newkid", "kid@example.com", "##1#leo"), "reg.us.ok"},
        {signUp("newkid"), "reg.us.ae"},
    };
    for (const auto& [request, reply] : cases)
        EXPECT_EQ(ask(request, "reg.us").tag(), reply) << request.toXml();

    const devserver::Account* made = standIn.world().findAccount("newkid");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->passwordDigest, devserver::shortDigest("sunny42"));
    EXPECT_EQ(made->gender, "female");
    EXPECT_EQ(made->eye, 2);
    EXPECT_EQ(made->skin, 5);
    std::vector<std::string> worn;
    for (const auto& item : made->worn)
        worn.push_back(item.item->name);
    EXPECT_EQ(worn, (std::vector<std::string>{"girl-hair-03", "girl-bottom-01", "girl-top-02", "girl-shoes-01",
                                              "uni-board-01"}));
}

TEST_F(SignUpDesk, IsNotOpenOnTheGameServers) {
    StandIn::Player player = standIn.addPlayer("leo");
    player->request(signUp("newkid"));
    player->request(Element("reg.st"));
    standIn.step();
    standIn.step();
    EXPECT_TRUE(player.heard("reg.us.ok").empty());
    EXPECT_TRUE(player.heard("reg.st.ok").empty());
    // Looks at the world as well, since an account could be made without a reply being heard.
    EXPECT_EQ(standIn.world().findAccount("newkid"), nullptr);
}

TEST_F(SignUpDesk, OffersOnlyStarterItemsAndServesTheTwoPagesAndTheNewcomersOwnPicture) {
    const Element starters = ask(Element("reg.st"), "reg.st");
    const auto& items = starters.child("ct").child("ct").children();
    // An empty list would pass the loop below without a single check.
    EXPECT_GT(items.size(), 20);
    for (const Element& item : items)
        EXPECT_TRUE(standIn.world().findItem(item.attribute("nm"))->row.flag("starter")) << item.toXml();

    httplib::Client web(standIn.webUrl());
    EXPECT_NE(web.Get("/termspopup.html")->body.find("<h1>"), std::string::npos);
    EXPECT_NE(web.Get("/codeofconductpopup.html")->body.find("password"), std::string::npos);

    // An unknown name gets no picture, not even the newcomers' one, so the 200 after the sign-up
    // is due to the new account.
    EXPECT_EQ(web.Get("/mobile/zuzezozerurer/80x80/newkid.png")->status, 404);
    ask(signUp("newkid"), "reg.us");
    const auto picture = web.Get("/mobile/zuzezozerurer/80x80/newkid.png");
    EXPECT_EQ(picture->status, 200);
    EXPECT_NE(picture->body, web.Get("/mobile/zuzezozerurer/80x80/_default.png")->body) << "the look chosen";
    EXPECT_EQ(web.Get("/mobile/zuzezozerurer/162x173/newkid.png")->status, 200);
}

} // namespace
} // namespace vesko
