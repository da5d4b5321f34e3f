#include "CrowdedRoom.h"

#include "client/net/LorvaneClient.h"
#include "common/GlobalConst.h"
#include "devserver/Session.h"
#include "drive/Scene.h"
#include "module/Screens.h"
#include "module/world/World.h"
#include "platform/core/Chance.h"
#include "rasteravatarmobile/IRasterAvatar.h"
#include "shell/VeskoEngine.h"

#include <fmt/core.h>

#include <fstream>
#include <unistd.h>

namespace vesko::bench {

namespace {

/// The part of the floor that is on screen, so that nobody is left out of a frame.
constexpr IntRect FLOOR{50, 540, 924, 170};

std::filesystem::path makeDataDir() {
    std::string pattern = std::filesystem::temp_directory_path() / "vesko-bench-XXXXXX";
    // mkdtemp writes the folder's real name over the X's in `pattern`, which is why the string is
    // returned afterwards.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a data folder");
    return pattern;
}

devserver::Options serverOptions(const std::string& host) {
    devserver::Options options;
    options.host = host;
    return options;
}

Options clientOptions(const std::filesystem::path& dataDir, const std::string& host) {
    Options options;
    options.loginHosts = {host};
    // Takes the port from the same options the server is built with, so the two agree.
    options.contentUrl = fmt::format("http://{}:{}", host, serverOptions(host).webPort);
    options.dataDir = dataDir;
    return options;
}

// The player's own avatar is in this list too.
const AvatarRegistry& avatarsInRoom() {
    return screens::world()->getUserAvatarList();
}

} // namespace

// The second number in statm is the resident size in pages: 25,600 pages of 4,096 bytes make 100
// MB.
double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

devserver::Session& clientSession(devserver::Server& server) {
    for (devserver::Session* session : server.sessions()) {
        if (session->online && session->account)
            return *session;
    }
    throw std::runtime_error("the client has no session");
}

CrowdedRoom::CrowdedRoom(int avatars, const std::string& host)
    : _dataDir(makeDataDir()),
      _server(serverOptions(host)),
      _app(clientOptions(_dataDir, host), App::Display::Offscreen) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // A fixed seed sends the guests to the same places in each run.
    chance().seed(1);
    // Must be set before enter(), whose login needs the server's answers.
    _driver.setPeer([this](double seconds) { _server.step(seconds); });
    enter();
    invite(avatars - 1);
    waitUntil([avatars] {
        return std::ranges::count_if(avatarsInRoom(), [](const auto& entry) { return entry.second->loaded(); }) ==
               avatars;
    });
    keepWalking();
    _driver.wait(2);
}

CrowdedRoom::~CrowdedRoom() {
    // With an error code, a folder that cannot be removed does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_dataDir, ignored);
}

void CrowdedRoom::enter() {
    if (const auto failure = _app.start())
        throw std::runtime_error(failure->reason);
    const devserver::Element& account = _server.world().section("accounts").children().front();
    _player = account.attribute("name");
    tap("btnLogin");
    _driver.type(_player);
    tap("password");
    _driver.type(account.attribute("password"));
    tap("loginBtn");
    tap("btnEnter");
    waitUntil([] { return VeskoEngine::i().currentRoom() && LorvaneConfig::i().WORLD_ACTIVE(); });
}

void CrowdedRoom::invite(int guests) {
    const std::vector<devserver::Element>& looks = _server.world().section("accounts").children();
    for (int guest = 0; guest < guests; ++guest) {
        // A copy, so the account keeps its name. With three accounts, guest4 wears the looks of
        // the second.
        devserver::Element row = looks[guest % looks.size()];
        row.with("name", fmt::format("guest{}", guest));
        _server.addPlayer(_server.world().addAccount(row))->joinRoom(GlobalConst::ROOM_GAMECENTER);
    }
}

void CrowdedRoom::keepWalking() {
    for (const auto& [name, avatar] : avatarsInRoom()) {
        if (avatar->isMoving() || avatar->isSelf())
            continue;
        const int x = chance().between(FLOOR.x, FLOOR.right());
        const int y = chance().between(FLOOR.y, FLOOR.bottom());
        // Handed straight to the client as if it had been received; the server takes no part in
        // the move.
        VeskoEngine::i().client()->onData(fmt::format(R"(<rm.us.mv un="{}" rn="" x="{}" y="{}"/>)", name, x, y));
    }
}

void CrowdedRoom::tell(std::string_view message) {
    // Without a session for the player, the message is dropped.
    if (devserver::Session* session = _server.findPlayer(_player))
        session->sendText(message);
}

void CrowdedRoom::waitUntil(const std::function<bool()>& done, double seconds) {
    if (!_driver.waitUntil(done, seconds))
        throw std::runtime_error("the client is stuck at:\n" + drive::Scene().describe());
}

void CrowdedRoom::tap(std::string_view name) {
    // The screen before may still be changing, so the tap waits until its target exists.
    waitUntil([name] { return drive::Scene().find(name).has_value(); });
    _driver.tap(name);
}

} // namespace vesko::bench
