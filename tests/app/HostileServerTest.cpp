#include "HostileMessages.h"
#include "client/avatar/RasterAvatarServerEvent.h"
#include "client/fashionshow/FashionShowServerEvent.h"
#include "client/net/ClientEvent.h"
#include "client/party/PartyServerEvent.h"
#include "client/register/RegisterInviteServerEvent.h"
#include "client/register/RegisterServerEvent.h"
#include "client/shop/ShopServerEvent.h"
#include "client/user/UserModuleServerEvent.h"
#include "platform/core/EventLoop.h"
#include "platform/core/FrameClock.h"
#include "platform/window/Runtime.h"
#include "support/FuzzRun.h"
#include "support/LongTexts.h"
#include "support/ParserReading.h"
#include "support/journey/WorldJourney.h"

#include <filesystem>
#include <set>

namespace vesko {
namespace {

/// Every tag that the client can hear.
std::vector<const wire::Row*> everyTag() {
    // Made-up and heard messages alike are chosen by these rows, so a table that is not added here
    // is never tried. The rows are pointers into the tables and are not copied.
    std::vector<const wire::Row*> rows;
    const auto add = [&rows](std::span<const wire::Row* const> table) {
        rows.insert(rows.end(), table.begin(), table.end());
    };
    add(ClientEvent::ACCOUNT_MESSAGES);
    add(ClientEvent::BUDDY_MESSAGES);
    add(ClientEvent::CHAT_MESSAGES);
    add(ClientEvent::GAME_MESSAGES);
    add(ClientEvent::ITEM_MESSAGES);
    add(ClientEvent::MODERATION_MESSAGES);
    add(ClientEvent::ROOM_MESSAGES);
    add(ClientEvent::SESSION_MESSAGES);
    add(UserModuleServerEvent::MESSAGES);
    add(RegisterServerEvent::MESSAGES);
    add(RegisterInviteServerEvent::MESSAGES);
    add(RasterAvatarServerEvent::MESSAGES);
    add(ShopServerEvent::MESSAGES);
    add(PartyServerEvent::MESSAGES);
    add(FashionShowServerEvent::MESSAGES);
    return rows;
}

/// Where the climbing names of HostileMessages would end up, from a data folder in the temporary folder.
bool anythingEscaped() {
    // From a data folder directly inside the temporary folder, one step up leads to the temporary
    // folder and two steps up to its parent. The working folder is looked at as well. Only
    // existence counts, so a file left there from before is reported too.
    const std::filesystem::path temporary = std::filesystem::temp_directory_path();
    for (const auto& place : {temporary / "vesko-escaped", temporary.parent_path() / "vesko-escaped",
                              std::filesystem::current_path() / "vesko-escaped"}) {
        if (std::filesystem::exists(place))
            return true;
    }
    return false;
}

/// The main states of the client, each with a connection open, and then a server that says whatever it likes.
class HostileServer : public WorldJourney {
protected:
    // The name appears in failure reports and is also what the second test selects states by. The
    // function leaves by an exception if the state cannot be reached.
    struct State {
        std::string_view name;
        std::function<void(HostileServer&)> enter;
    };

    // Waits a fixed time and does not check that the panel has opened.
    void openPanel(std::string_view button, double settling = 1.5) {
        tap(button);
        wait(settling);
    }

    /// Players of every look come and go faster than their art arrives; now and then one comes twice without leaving.
    void floodWithJoins(int pairs) {
        using devserver::Element;
        const std::vector<Element>& accounts = standIn.world().section("accounts").children();
        for (int pair = 0; pair < pairs; ++pair) {
            devserver::Account look = *standIn.world().findAccount(accounts[pair % accounts.size()].attribute("name"));
            // Only a hundred names are in use. Pair 7 sends no leaving, so crowd7 is still in the
            // room when pair 107 lets crowd7 join again.
            look.name = "crowd" + std::to_string(pair % 100);
            // The multiplication comes before the remainder: pair 30 gives 1110, of which 310 is
            // left, so x is 410. The range is 100 to 899.
            standIn.push(Element("rm.jn.usr")
                             .with("rn", GlobalConst::ROOM_GAMECENTER)
                             .wrap("usr", look.toElement(100 + pair * 37 % 800, 600)));
            if (pair % 7 != 0)
                standIn.push(Element("rm.lf.usr").with("id", look.name).with("rn", GlobalConst::ROOM_GAMECENTER));
            // Pauses for one frame after every 25th pair, so up to 50 messages wait for the client
            // at a time.
            if (pair % 25 == 0)
                wait(FrameClock::FRAME);
        }
        wait(1.5);
    }

    void enterShowLobby() {
        enterWorld(MIA);
        openShowLobby();
    }

    /// In the world beside a player who says or does whatever `messages` hold, all at once.
    void floodFrom(const std::function<std::vector<devserver::Element>(std::string_view speaker)>& messages) {
        enterWorld(MIA);
        const auto pip = meet("pip");
        // Each reading of the loop's clock takes a millisecond, so that a burst spreads over the turns as it does in
        // real time, and every run alike.
        eventLoop().setClock([now = 0.0]() mutable { return now += 0.001; });
        // Nothing waits between the pushes, so the client finds the whole flood at once.
        for (const devserver::Element& message : messages("pip"))
            standIn.push(message);
        wait(0.5);
    }

    static devserver::Element chatLine(std::string_view speaker, std::string text) {
        return devserver::Element("rm.ch").with("un", std::string(speaker)).withText(std::move(text));
    }

    /// A line of 100 KiB, and one of emoji, each carrying a hundred accents.
    static std::vector<devserver::Element> longLines(std::string_view speaker) {
        return {chatLine(speaker, repeatedTo("blah ", 100 << 10)), chatLine(speaker, accentedEmoji(1000, 100))};
    }

    /// Moves and chat lines, many more than a turn of the loop has time for.
    static std::vector<devserver::Element> burst(std::string_view speaker) {
        constexpr int MESSAGES = 5000;
        std::vector<devserver::Element> messages;
        for (int index = 0; index < MESSAGES; ++index) {
            // Ten thousand messages come out of this, a move and a line in turn. The remainders
            // keep x within 100 to 899 and y within 560 to 699: index 800 gives x 100 again, but y
            // 660. The number in each chat line makes it different from the others.
            messages.push_back(devserver::Element("rm.us.mv")
                                   .with("un", std::string(speaker))
                                   .with("rn", "")
                                   .with("x", 100 + index % 800)
                                   .with("y", 560 + index % 140));
            messages.push_back(chatLine(speaker, fmt::format("line {}", index)));
        }
        return messages;
    }

    // The list is built once and outlives the test object that first asks for it. That is why the
    // functions are given the test as an argument and capture nothing.
    static const std::vector<State>& states() {
        static const std::vector<State> all = {
            {"login", [](HostileServer& test) { test.logIn(MIA); }},
            {"registration",
             [](HostileServer& test) {
                 test.openLandingPage();
                 test.openPanel("btnJoin", 3);
             }},
            {"room", [](HostileServer& test) { test.enterWorld(LEO, GlobalConst::ROOM_SHOP); }},
            {"shop",
             [](HostileServer& test) {
                 test.enterWorld(MIA, GlobalConst::ROOM_SHOP);
                 test.openPanel("btnShopRoom");
             }},
            {"inventory",
             [](HostileServer& test) {
                 test.enterWorld(MIA);
                 test.openPanel("btnInventory");
             }},
            {"ID phone",
             [](HostileServer& test) {
                 test.enterWorld(MIA);
                 // The phone is opened by a direct call and not by a tap, so the wait that
                 // openPanel would add has to follow here.
                 engine().showIDFone(VeskoEngine::i().selfUser());
                 test.wait(1.5);
             }},
            {"buddies",
             [](HostileServer& test) {
                 test.enterWorld(MIA);
                 test.openPanel("btnBuddy");
             }},
            {"settings",
             [](HostileServer& test) {
                 test.enterWorld(LEO);
                 test.openPanel("btnSetting");
             }},
            {"game centre",
             [](HostileServer& test) {
                 test.enterWorld(MIA);
                 test.openPanel("btnPlayGames");
             }},
            {"join flood",
             [](HostileServer& test) {
                 test.enterWorld(MIA);
                 test.floodWithJoins(1000);
             }},
            {"show lobby", [](HostileServer& test) { test.enterShowLobby(); }},
            {"show",
             [](HostileServer& test) {
                 test.enterShowLobby();
                 test.tap("hostFashionShow");
                 test.require(test.waitFor("startButton", 30));
             }},
            {"show dressing up",
             [](HostileServer& test) {
                 test.enterShowLobby();
                 test.startHostedShow();
                 test.chooseFirstTheme();
                 // This state and the posing one take the same way and differ only in this wait,
                 // 12 seconds against 48. They are told apart by time alone, so a change to the
                 // length of the show's phases means adjusting both.
                 test.wait(12);
             }},
            {"show posing",
             [](HostileServer& test) {
                 test.enterShowLobby();
                 test.startHostedShow();
                 test.chooseFirstTheme();
                 test.wait(48);
             }},
            {"show standings",
             [](HostileServer& test) {
                 test.enterShowLobby();
                 test.startHostedShow();
                 test.chooseFirstTheme();
                 test.chooseFirstTheme();
                 // The long limit leaves room for the rest of the show to play out before the
                 // final button appears.
                 test.require(test.waitFor("finalResultOkButton", 360));
             }},
            {"long chat line", [](HostileServer& test) { test.floodFrom(longLines); }},
            {"burst", [](HostileServer& test) { test.floodFrom(burst); }},
            {"word game",
             [](HostileServer& test) {
                 test.enterWorld(MIA);
                 test.openPanel("btnPlayGames");
                 // Each button must have appeared before it is tapped, so the order of the names
                 // is the order of the screens.
                 for (const char* button : {"btnLexiq", "btnYes", "nextBtn", "startBtn"}) {
                     test.require(test.waitFor(button, 10));
                     test.tap(button);
                 }
                 test.wait(1.5);
             }},
        };
        return all;
    }

    /// Pushes messages until the client hangs up, the share of time is spent, or the run is over.
    void attack(FuzzRun& run, const State& state, int messages) {
        // Has to be made after the state was entered, so that the messages heard on the way there
        // are among its models.
        HostileMessages hostile(run.chance(), rows, standIn.sent());
        for (int count = 0; count < messages && !run.over(); ++count) {
            // Hanging up is an accepted answer to bad messages: the attack ends early, without a
            // failure.
            if (standIn.connectionCount() == 0) {
                std::fprintf(stderr, "hostile server: the client hung up after %d messages\n", count);
                return;
            }
            standIn.push(hostile.next());
            // Mostly a frame or two, now and then long enough for loads and delayed steps to finish.
            wait(run.chance().random() < 0.1 ? 1.5 : run.chance().random() * 0.2);
            // Checked after every message, so the report stops close to the one that did the harm.
            // A failure after the very first push has count 0 and is reported as 1 message.
            if (HasFatalFailure() || HasFailure()) {
                ADD_FAILURE() << "in state " << state.name << " after " << count + 1 << " messages";
                return;
            }
        }
        // Gives the late effects of the last messages time to show before the caller checks the
        // client.
        wait(2);
        std::fprintf(stderr, "hostile server: %d messages in %s\n", messages, std::string(state.name).c_str());
    }

    const std::vector<const wire::Row*> rows = everyTag();
};

// Goes through the states in rounds until the time is up or something fails. The seed behind the
// order, the messages and the pauses is the run's own, and the trace says how to repeat it.
TEST_F(HostileServer, NothingThatAServerSaysBreaksTheClient) {
    FuzzRun run("hostile server");
    SCOPED_TRACE(run.repeat());
    std::vector<const State*> order;
    for (const State& state : states())
        order.push_back(&state);

    while (!run.over() && !HasFailure()) {
        // A run may end before it has seen each state, so a new order in every round keeps the
        // same ones from always being left out.
        run.chance().shuffle(order);
        for (const State* state : order) {
            if (run.over() || HasFailure())
                break;
            std::fprintf(stderr, "hostile server: %s\n", std::string(state->name).c_str());
            // Starts afresh, so that what one state's messages did to the client is not blamed on
            // the next.
            renewApp();
            try {
                state->enter(*this);
            } catch (const std::runtime_error& failure) {
                // FAIL returns from the test at once, so quitting and the look for escaped files
                // below are skipped.
                FAIL() << "could not reach " << state->name << ": " << failure.what();
            }
            attack(run, *state, 150);
            EXPECT_TRUE(runtime().root()) << "in state " << state->name;
            EXPECT_TRUE(noFaults()) << "in state " << state->name;
        }
    }
    // Comes before the last check, so that files written while the client closes are seen too.
    quit();
    EXPECT_FALSE(anythingEscaped()) << "a file was written outside the data folder";
}

TEST_F(HostileServer, WhatTheStandInSaysIsBoundedAsTheParserReadsIt) {
    // Every message that the stand-in sends on the way through these states, and what a hostile server makes of them.
    constexpr std::string_view VISITED[] = {"login",       "registration", "room",        "shop",
                                            "inventory",   "ID phone",     "buddies",     "settings",
                                            "game centre", "show",         "show posing", "word game"};
    for (const State& state : states()) {
        // States are matched by name, and a name in VISITED that fits none is passed over
        // silently. Rename a state in both places.
        if (std::find(std::begin(VISITED), std::end(VISITED), state.name) == std::end(VISITED))
            continue;
        renewApp();
        state.enter(*this);
    }
    // The set drops repeated messages, so each is compared once. The minimum below keeps the test
    // from passing on next to nothing.
    const std::set<std::string> sent(standIn.sent().begin(), standIn.sent().end());
    ASSERT_GT(sent.size(), 50u);
    Chance chance;
    // A fixed seed, unlike in the test above: with the same messages heard, the same damaged ones
    // are made. The generator gets the full list with its repeats, so frequent messages are
    // spoiled more often.
    chance.seed(31);
    HostileMessages hostile(chance, rows, standIn.sent());
    std::vector<std::string> messages(sent.begin(), sent.end());
    for (int count = 0; count < 3000; ++count)
        messages.push_back(hostile.next());
    for (const std::string& text : messages) {
        // A failure does not end the loop, so every disagreement is listed. The text is cut to 500
        // bytes because damaged messages can hold values hundreds of thousands of characters long.
        if (const auto disagreement = disagreementOver(text, XmlDocument::Form::Message))
            ADD_FAILURE() << *disagreement << ":\n" << text.substr(0, 500);
    }
    std::fprintf(stderr, "stand-in messages: %zu sent, and %zu damaged, bounded as the parser reads them\n",
                 sent.size(), messages.size() - sent.size());
    quit();
}

} // namespace
} // namespace vesko
