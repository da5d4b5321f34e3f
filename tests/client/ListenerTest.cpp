#include "client/WireTest.h"

#include "client/avatar/RasterAvatarClient.h"
#include "client/register/RegisterClient.h"
#include "client/register/RegisterInviteClient.h"
#include "client/shop/ShopClient.h"
#include "client/user/UserModuleClient.h"
#include "platform/core/Faults.h"

namespace vesko {
namespace {

using ClientEvent::ROOM_USER_MOVED;
using ClientEvent::SAVE_AVATAR_OK;

/// Writes its letter into a log whenever it is called, and then does what it was told to.
struct Ear : Object {
    Ear(std::string& into, char name) : log(into), letter(name) {}

    void hear() {
        log += letter;
        if (then)
            then();
    }

    void right(const std::string&, std::string_view, int, const int&);
    void tooFew(const std::string&, const std::string&, int);
    void swapped(int, int, const std::string&, const std::string&);
    void flagForInteger(const std::string&, const std::string&, int, bool);

    std::string& log;
    char letter;
    std::function<void()> then;
};

template <class Method>
constexpr bool HEARS_MOVES = requires(LorvaneClient& client, Ear* ear, Method method) {
    client.addListener(ROOM_USER_MOVED, ear, method);
};

static_assert(HEARS_MOVES<decltype(&Ear::right)>);
static_assert(!HEARS_MOVES<decltype(&Ear::tooFew)>);
static_assert(!HEARS_MOVES<decltype(&Ear::swapped)>);
static_assert(!HEARS_MOVES<decltype(&Ear::flagForInteger)>);

class Listeners : public WireTest {
protected:
    void add(Ear& ear) { client->addListener(SAVE_AVATAR_OK, &ear, &Ear::hear); }
    void remove(Ear& ear) { client->removeListener(SAVE_AVATAR_OK, &ear, &Ear::hear); }

    /// Who hears one message, in order.
    std::string called(std::string_view message = "<ava.sv.ok/>") {
        client->onData(message);
        return std::exchange(log, {});
    }

    std::string log;
    Ear a{log, 'a'};
    Ear b{log, 'b'};
    Ear c{log, 'c'};
};

TEST_F(Listeners, RunOnceEachInTheOrderAdded) {
    add(b);
    add(a);
    add(b);
    EXPECT_EQ(called(), "ba");
    remove(b);
    EXPECT_EQ(called(), "a");
    client->clearListeners({"no.list", SAVE_AVATAR_OK});
    EXPECT_EQ(called(), "");
}

TEST_F(Listeners, OneThatRemovesItselfMakesTheNextMissThatMessage) {
    add(a);
    add(b);
    add(c);
    a.then = [&] { remove(a); };
    EXPECT_EQ(called(), "ac");
    EXPECT_EQ(called(), "bc");
}

TEST_F(Listeners, OneAddedDuringTheWalkIsCalledInIt) {
    add(a);
    a.then = [&] { add(b); };
    EXPECT_EQ(called(), "ab");
}

TEST_F(Listeners, OneThatFailsEndsTheMessageAndStaysRegistered) {
    add(a);
    add(b);
    a.then = [] { throw std::runtime_error("failed"); };
    EXPECT_EQ(called(), "a");
    a.then = nullptr;
    EXPECT_EQ(called(), "ab");
}

TEST_F(Listeners, OneWhoseOwnerIsGoneIsPassedOver) {
    auto early = std::make_shared<Ear>(log, 'e');
    auto late = std::make_shared<Ear>(log, 'l');
    add(*early);
    add(a);
    add(*late);
    add(b);
    early.reset();
    a.then = [&] { late.reset(); };
    EXPECT_EQ(called(), "ab");
}

TEST_F(Listeners, CanBeSetAsideAndRestored) {
    add(a);
    client->suppressCurrentListeners(SAVE_AVATAR_OK);
    add(b);
    EXPECT_EQ(called(), "b");
    client->restoreCurrentListeners(SAVE_AVATAR_OK);
    EXPECT_EQ(called(), "a");

    add(c);
    a.then = [&] { client->suppressCurrentListeners(SAVE_AVATAR_OK); };
    EXPECT_EQ(called(), "a");

    client->restoreCurrentListeners(SAVE_AVATAR_OK);
    client->restoreCurrentListeners(SAVE_AVATAR_OK);
    EXPECT_EQ(client->getListenerList(SAVE_AVATAR_OK), nullptr);
}

TEST_F(Listeners, SetAsideComeBackOnceWhenTheSuppressionEnds) {
    add(a);
    std::optional<SuppressedListeners> aside = client->suppressListeners(SAVE_AVATAR_OK);
    add(b);
    EXPECT_EQ(called(), "b");
    SuppressedListeners moved = std::move(*aside);
    aside.reset();
    EXPECT_EQ(called(), "b");

    moved.restore();
    EXPECT_EQ(called(), "a");
    add(c);
    moved.restore();
    EXPECT_EQ(called(), "ac");

    {
        const auto inner = client->suppressListeners(SAVE_AVATAR_OK);
        EXPECT_EQ(called(), "");
    }
    EXPECT_EQ(called(), "ac");

    auto outlived = std::make_shared<LorvaneClient>();
    auto orphan = outlived->suppressListeners(SAVE_AVATAR_OK);
    outlived.reset();
    orphan.restore();
}

TEST_F(Listeners, DroppedByTheirOwnerOnEveryTagAtOnce) {
    add(a);
    add(b);
    client->addListener(ROOM_USER_MOVED, &a, [&] { log += 'm'; });
    a.dropListeners();
    EXPECT_EQ(called(), "b");
    EXPECT_EQ(called("<rm.us.mv un='u' rn='r' x='1' y='2'/>"), "");
    add(a);
    EXPECT_EQ(called(), "ba");

    // One that is added while a message is served makes room too, once the message has been.
    client->addListener(ROOM_USER_MOVED, &b, &Ear::hear);
    b.dropListeners();
    a.then = [&] { client->addListener(ROOM_USER_MOVED, &c, &Ear::hear); };
    EXPECT_EQ(called(), "a");
    EXPECT_EQ(client->getListenerList(ROOM_USER_MOVED)->size(), 1u);
}

TEST_F(Listeners, AFaultInAListenerIsToldButAMessageThatCannotBeReadIsNot) {
    client->addListener(ClientEvent::AVATAR_UPDATE, &a, [&] { log += 'u'; });
    EXPECT_EQ(called("<ava.up ri='r'/>"), "");
    EXPECT_TRUE(faults().empty());

    add(a);
    a.then = [] { throw std::out_of_range("no such seat"); };
    called();
    ASSERT_EQ(faults().count(), 1u);
    EXPECT_EQ(faults().first().front(), "a listener of \"ava.sv.ok\": no such seat");
    faults().clear();
}

TEST_F(Listeners, GetTheCallbackArgumentsLast) {
    client->addListener(ClientEvent::NEW_MESSAGE_COUNT, &owner, [&](int count, const CallbackArgs* extras) {
        log += std::to_string(count) + (extras ? std::any_cast<const char*>(extras->at(0)) : "");
    });
    client->setCallbackArgs("msg.nw.ct.ok", CallbackArgs{"extra"});
    EXPECT_EQ(called("<msg.nw.ct.ok mc='3'/>"), "3extra");
    client->setCallbackArgs("msg.nw.ct.ok", std::nullopt);
    EXPECT_EQ(called("<msg.nw.ct.ok mc='3'/>"), "3");
}

TEST_F(Listeners, AreNotHandedValuesOfAnotherRowsTypes) {
    static constexpr wire::Incoming MISREAD{"dis.idl", wire::integer("msg")};
    EXPECT_FALSE(hear(MISREAD, "<dis.idl msg='7'/>"));
}

using FeatureClients = Listeners;

TEST_F(FeatureClients, AddTheirTagsToThoseOfTheConnection) {
    EXPECT_EQ(client->handlerMap().size(), 193u);
    ShopClient{client};
    UserModuleClient{client};
    RegisterClient{client};
    RegisterInviteClient{client};
    RasterAvatarClient{client};
    EXPECT_EQ(client->handlerMap().size(), 248u);
}

TEST_F(FeatureClients, HandlersOutliveTheClientThatWroteThem) {
    client->addListener(ShopServerEvent::BUY_BULK_ASSET_OK, &a, &Ear::hear);
    EXPECT_EQ(called("<ast.bulk.by.ok/>"), "");

    std::make_unique<ShopClient>(client)->addListener(ShopServerEvent::BUY_BULK_ASSET_OK, &b, &Ear::hear);
    EXPECT_EQ(called("<ast.bulk.by.ok/>"), "ab");

    client->removeAllListener();
    EXPECT_EQ(called("<ast.bulk.by.ok/>"), "");
}

TEST_F(FeatureClients, RemoveOnlyTheirOwnListenersAndRememberThem) {
    RasterAvatarClient feature(client);
    add(a);
    feature.addListener(SAVE_AVATAR_OK, &b, &Ear::hear);
    feature.addListener(SAVE_AVATAR_OK, &owner, [&] { log += 'l'; });
    feature.addListener(SAVE_AVATAR_OK, &c, &Ear::hear);
    feature.removeListener(SAVE_AVATAR_OK, &c, &Ear::hear);
    EXPECT_EQ(called(), "abl");

    feature.removeAllListener();
    EXPECT_EQ(called(), "a");

    add(b);
    add(c);
    feature.removeAllListener();
    EXPECT_EQ(called(), "ac");
}

TEST_F(FeatureClients, TakingHandlersOutSilencesSharedTagsToo) {
    add(a);
    RasterAvatarClient(client).deInitHandlerMap();
    EXPECT_EQ(called(), "");

    client->removeAllListener(); // Reaches only the tags that are heard.
    RasterAvatarClient{client};
    EXPECT_EQ(called(), "a");
}

} // namespace
} // namespace vesko
