#include "support/TempFolder.h"
#include "support/standin/StandIn.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <thread>

namespace vesko {
namespace {

using namespace std::chrono_literals;

/// A shell command that runs beside the test, and ends with it at the latest.
class Child {
public:
    explicit Child(const std::string& command) {
        const std::string line = "exec " + command;
        const char* arguments[] = {"sh", "-c", line.c_str(), nullptr};
        EXPECT_EQ(posix_spawnp(&_id, "sh", nullptr, nullptr, const_cast<char**>(arguments), environ), 0);
    }
    Child(const Child&) = delete;
    ~Child() { end(); }

    /// Asks it to end, and gives its wait status.
    int end() {
        int status = -1;
        if (const pid_t id = std::exchange(_id, 0); id > 0) {
            kill(id, SIGTERM);
            waitpid(id, &status, 0);
        }
        return status;
    }

private:
    pid_t _id = 0;
};

/// The real program on a display of its own, in real time. The test cannot see the screen, so it repeats each
/// gesture until the stand-in has heard what should come of it.
class RealWindow : public testing::Test {
protected:
    static constexpr int MOST_TRIES = 40;

    void SetUp() override {
        standIn.arriveAtEntries();
        const auto numberFile = folder.path() / "display";
        _xvfb.emplace(fmt::format("Xvfb -displayfd 3 -screen 0 1024x768x24 -noreset 3>'{}'", numberFile.string()));
        ASSERT_TRUE(serveUntil([&] { return static_cast<bool>(std::ifstream(numberFile) >> _display); }, 60s));
        client.emplace(fmt::format("env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY DISPLAY=:{} SDL_AUDIODRIVER=dummy '{}' "
                                   "--login-host {} --content-url {} --data-dir '{}'",
                                   _display, VESKO_PROGRAM, standIn.host(), standIn.webUrl(), folder.path().string()));
    }

    void TearDown() override { client.reset(); }

    bool serveUntil(const std::function<bool()>& done, std::chrono::seconds limit) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            standIn.step();
            std::this_thread::sleep_for(5ms);
        }
        return done();
    }

    void xdotool(const std::string& commands) {
        EXPECT_EQ(std::system(fmt::format("DISPLAY=:{} xdotool {}", _display, commands).c_str()), 0) << commands;
    }

    void click(int x, int y) { xdotool(fmt::format("mousemove {} {} click 1", x, y)); }

    /// Types over whatever the focused field holds, and over something of its own first, which Ctrl+A selects too.
    void replaceText(std::string_view text) {
        xdotool("type zzz");
        xdotool("key Home ctrl+a");
        xdotool(fmt::format("type {}", text));
    }

    bool heard(std::string_view tag) const { return !standIn.received(tag).empty(); }

    TempFolder folder;
    StandIn standIn;
    std::optional<Child> client;

private:
    std::optional<Child> _xvfb;
    int _display = 0;
};

TEST_F(RealWindow, APlayerLogsInWithMouseAndKeysAndWalks) {
    ASSERT_TRUE(serveUntil([this] { return !standIn.fetched().empty(); }, 120s));
    xdotool("search --name 'Lorvane Vesko' windowfocus");

    for (int tries = 0; tries < MOST_TRIES && !heard("ser.jn"); ++tries) {
        standIn.clearReceived();
        click(880, 640); // Log in
        click(460, 337); // the user name
        replaceText("leo");
        xdotool("key Tab");
        replaceText("rainbow");
        click(720, 357); // the bar's button
        serveUntil([this] { return heard("ser.bui.ls"); }, 2s);
        for (int press = 0; press < 3 && heard("ser.bui.ls") && !heard("ser.jn"); ++press) {
            click(880, 460); // Enter
            serveUntil([this] { return heard("ser.jn"); }, 2s);
        }
    }
    ASSERT_TRUE(serveUntil([this] { return heard("rm.usr.ls"); }, 120s));

    // The press sends the point itself, which the walk reaches over open floor. While it is held, the reports tell
    // where the avatar has got to: a step short of it.
    standIn.clearReceived();
    xdotool("mousemove 700 600 mousedown 1");
    const devserver::Session& leo = *standIn.server().findPlayer("leo");
    ASSERT_TRUE(serveUntil([&] { return leo.x == 699; }, 60s));
    xdotool("mouseup 1");
    EXPECT_EQ(standIn.received("rm.us.mv").front().number("x"), 700);
    EXPECT_EQ(leo.y, 600);

    EXPECT_EQ(client->end(), 0);
}

} // namespace
} // namespace vesko
