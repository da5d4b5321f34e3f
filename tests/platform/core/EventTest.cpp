/*
 * Checks who hears an event or a signal when listeners are added, removed or destroyed, even in
 * the middle of a dispatch. Nodes and lambdas append letters to a shared string, so one comparison
 * covers both who was called and in which order. The later tests cover dropping the listeners of
 * an owner or scope across dispatchers, signals and the frame clock together, and the lifetime of
 * per-app instances.
 */
#include "platform/core/EventDispatcher.h"
#include "platform/core/Signal.h"
#include "support/AppTest.h"

#include <cctype>

namespace vesko {
namespace {

constexpr EventKey<> PING{"PING"};
constexpr EventKey<int> TAP{"TAP", true};

struct Node : EventDispatcher {
    Node(std::string& heard, char letter) : log(heard), name(letter) {}

    void note() { log += name; }
    void noteTap(int count) { log += name + std::to_string(count); }
    EventDispatcher* bubbleParent() const override { return parent.get(); }

    std::string& log;
    char name;
    Weak<Node> parent;
};

struct Events : AppTest {
    std::string log;
    std::shared_ptr<Node> a = std::make_shared<Node>(log, 'a');
    std::shared_ptr<Node> b = std::make_shared<Node>(log, 'b');
    std::shared_ptr<Node> c = std::make_shared<Node>(log, 'c');
};

TEST_F(Events, AListenerIsItsOwnerAndMemberFunction) {
    // The second entry for `b` is the same owner and member function, so it adds nothing and `b`
    // is heard once per dispatch.
    for (Node* node : {b.get(), c.get(), b.get()})
        a->addEventListener(PING, node, &Node::note);
    a->dispatchEvent(PING);
    // Nothing is removed here, because `b` listens with `note` and not with `noteTap`.
    a->removeEventListener(PING, b.get(), &Node::noteTap);
    a->removeEventListener(PING, c.get(), &Node::note);
    a->dispatchEvent(PING);
    b.reset();
    a->dispatchEvent(PING);

    EXPECT_EQ(log, "bcb");
    EXPECT_FALSE(a->hasEventListener(PING));
}

TEST_F(Events, ADispatchCallsASnapshot) {
    a->addEventListener(PING, &owner, [&] {
        // The first dispatch still reaches `b`, which was listening when it began, and skips `c`,
        // which was not. The second finds only `c`.
        a->removeEventListeners();
        a->addEventListener(PING, c.get(), &Node::note);
    });
    a->addEventListener(PING, b.get(), &Node::note);
    a->dispatchEvent(PING);
    a->dispatchEvent(PING);
    EXPECT_EQ(log, "bc");
}

TEST_F(Events, BubblingSurvivesAListenerThatDropsEverythingAndCanBeStopped) {
    c->parent = b;
    b->parent = a;
    a->addEventListener(TAP, a.get(), &Node::noteTap);
    // Stopping keeps the event from `a`, the next parent, but the other listener on `b` still runs
    // and adds "b2".
    b->addEventListener(TAP, &owner, [](Event& event) { event.stopPropagation(); });
    b->addEventListener(TAP, b.get(), &Node::noteTap);
    // The resets drop the last references to both nodes while the event is on its way. The
    // dispatch must keep sender and parents alive itself, or `self->note()` and the climb to `b`
    // would touch freed memory.
    c->addEventListener(TAP, c.get(), [&, self = c.get()] {
        b.reset();
        c.reset();
        self->note();
    });
    const Weak<Node> sender = c;

    c->dispatchEvent(TAP, 2);

    EXPECT_EQ(log, "cb2");
    EXPECT_FALSE(sender);
}

TEST_F(Events, WhatARemovedListenerHeldMayRemoveListenersAsItGoes) {
    // A shared_ptr built from null and a deleter still runs the deleter when its last copy goes.
    // Here that happens while the listener of `owner` is being removed, so the removal is entered
    // a second time on the same dispatcher.
    std::shared_ptr<void> held(nullptr, [&](void*) { a->removeEventListeners(b.get()); });
    a->addEventListener(PING, &owner, [held = std::move(held)] {});
    a->addEventListener(PING, b.get(), &Node::note);
    a->addEventListener(PING, c.get(), &Node::note);

    a->removeEventListeners(&owner);
    a->dispatchEvent(PING);
    EXPECT_EQ(log, "c");
}

TEST_F(Events, AnObjectListensFromItsConstructorButNotInItsDestructor) {
    struct Eager : Object {
        Eager(Signal<>& source, int& count) : signal(source) {
            signal.add(this, [&count] { ++count; });
            signal.dispatch();
        }
        ~Eager() override { signal.dispatch(); }
        Signal<>& signal;
    };
    Signal<> signal;
    int calls = 0;
    // The dispatch in the constructor counts once. The one in the destructor must not call a
    // listener whose owner is already going.
    std::make_shared<Eager>(signal, calls).reset();
    EXPECT_EQ(calls, 1);
}

TEST_F(Events, AOnceListenerOfASignalRunsOnceEvenWhenTheDispatchNests) {
    Signal<int> signal;
    // The listener has to be off the signal before it is called, or its own dispatch would call it
    // again without end. The inner dispatch finishes first, which puts "a2" before "a1".
    signal.addOnce(&owner, [&](int count) { signal.dispatch(count + 1); });
    signal.add(a.get(), &Node::noteTap);
    signal.add(a.get(), &Node::noteTap);
    signal.dispatch(1);
    EXPECT_EQ(log, "a2a1");
    EXPECT_EQ(signal.size(), 1u);
}

TEST_F(Events, AnOwnerDropsItsListenersEverywhereInOneCallAndAScopeDropsOnlyItsShare) {
    struct Screen : Object {
        Object part{this};
        Scope openings{this};
    } screen;
    Signal<> signal;
    const auto listenEverywhere = [&](Object* who, char letter) {
        a->addEventListener(PING, who, [this, letter] { log += letter; });
        signal.add(who, [this, letter] { log += static_cast<char>(std::toupper(letter)); });
        frameClock().addPerFrame(who, [this, letter] {
            log += '.';
            log += letter;
        });
    };
    const auto heard = [&] {
        a->dispatchEvent(PING);
        signal.dispatch();
        runFrames(1);
        // Returns the letters and empties `log`, so each round is judged alone.
        return std::exchange(log, {});
    };
    listenEverywhere(&screen, 's');
    listenEverywhere(&screen.part, 'p');
    listenEverywhere(&screen.openings, 'o');
    EXPECT_EQ(heard(), "spoSPO.s.p.o");

    screen.openings.dropListeners();
    EXPECT_EQ(heard(), "spSP.s.p");

    listenEverywhere(&screen.openings, 'o');
    // Dropping on the screen also covers `part` and `openings`, which were built with it as their
    // owner. It can listen again afterwards.
    screen.dropListeners();
    EXPECT_EQ(heard(), "");
    EXPECT_FALSE(a->hasEventListener(PING));
    EXPECT_EQ(signal.size(), 0u);

    listenEverywhere(&screen, 's');
    EXPECT_EQ(heard(), "sS.s");
}

TEST(Services, InstancesEndWithTheirApp) {
    struct Tally : Counted<Tally> {
        int value = 0;
    };
    for (int run = 0; run < 2; ++run) {
        const Services services;
        // A value that outlived its Services would read 2 in the second run.
        ++instance<Tally>().value;
        EXPECT_EQ(instance<Tally>().value, 1);
    }
    EXPECT_EQ(Tally::live(), 0);
}

} // namespace
} // namespace vesko
