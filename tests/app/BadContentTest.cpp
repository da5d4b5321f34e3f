#include "SpoiledContent.h"
#include "platform/window/Runtime.h"
#include "support/FuzzRun.h"
#include "support/journey/WorldJourney.h"

#include <filesystem>
#include <fstream>

namespace vesko {
namespace {

namespace fs = std::filesystem;

/// Long enough for a start-up whose downloads fail one by one.
constexpr double SLOW = 20;

/// The client from its start into a room and through the screens, while downloads and the files that it keeps are
/// missing, cut short or corrupt, and while parts of its data folder cannot be written.
class BadContent : public WorldJourney {
protected:
    void tapIfShown(std::string_view name) {
        if (sees(name))
            tap(name);
    }
    /// As far as the client gets; true when it came into a room.
    bool playThrough(FuzzRun& run) {
        launch();
        if (!waitFor("btnLogin", SLOW) || !waitUntilGone("loadingCover", SLOW))
            return false;
        wait(0.5);
        if (run.chance().random() < 0.2) {
            tap("btnJoin");
            // The form shows once it is set up, three seconds after its connection opens.
            wait(4);
            tapIfShown("btn_close");
            wait(1);
        }
        // The login bar is built in, so it is there whatever the downloads do.
        submitLogin(MIA);
        if (!waitFor("btnEnter", SLOW))
            return false;
        tap("btnEnter");
        const bool inRoom = waitUntil([] { return worldIsFree() && engine().currentRoom(); }, SLOW);
        if (!inRoom)
            return false;
        for (const std::string_view button : {"btnInventory", "btnBuddy", "btnSetting", "btnPlayGames"}) {
            tapIfShown(button);
            wait(2);
            tapIfShown("btn_close");
            tapIfShown("btn_cancel");
            wait(0.5);
        }
        engine().showIDFone(VeskoEngine::i().selfUser());
        wait(2);
        engine().joinRoom(GlobalConst::ROOM_SHOP);
        wait(4);
        tapIfShown("btnShopRoom");
        wait(3);
        tapIfShown("btn_close");
        wait(1);
        return true;
    }

    /// Spoils a share of the files in the data folder, and now and then puts a file where a folder was, so that
    /// nothing can be written beneath it.
    void spoilDataFolder(Chance& chance, double share) {
        std::vector<fs::path> files;
        std::vector<fs::path> folders{folder.path()};
        for (const auto& entry : fs::recursive_directory_iterator(folder.path())) {
            if (entry.is_directory())
                folders.push_back(entry.path());
            else if (entry.is_regular_file())
                files.push_back(entry.path());
        }
        for (const fs::path& file : files) {
            if (chance.random() >= share)
                continue;
            std::string bytes;
            {
                std::ifstream stream(file, std::ios::binary);
                bytes.assign(std::istreambuf_iterator<char>(stream), {});
            }
            switch (chance.below(5)) {
            case 0:
                fs::remove(file);
                continue;
            case 1:
                bytes.clear();
                break;
            case 2:
                bytes.resize(static_cast<std::size_t>(chance.below(static_cast<int>(bytes.size()) + 1)));
                break;
            case 3:
                for (int spoilt = 0; spoilt < 16 && !bytes.empty(); ++spoilt)
                    bytes[static_cast<std::size_t>(chance.below(static_cast<int>(bytes.size())))] =
                        static_cast<char>(chance.below(256));
                break;
            default:
                bytes = "\x89PNG\r\n<?xml \xFF\xFE not what it says";
                break;
            }
            std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        }
        if (chance.random() < 0.3) {
            const fs::path blocked = folders[static_cast<std::size_t>(chance.below(static_cast<int>(folders.size())))];
            // The data folder itself stays a folder: it is the cache and the storage beneath it that fail.
            const fs::path target = blocked == folder.path() ? folder.path() / "cache" : blocked;
            fs::remove_all(target);
            std::ofstream(target) << "not a folder";
        }
    }

    SpoiledContent content{standIn.server().web(), standIn.server().options().contentFolder};
};

TEST_F(BadContent, NoDownloadOrKeptFileBreaksTheClient) {
    FuzzRun run("bad content");
    SCOPED_TRACE(run.repeat());
    ASSERT_TRUE(playThrough(run)) << "with nothing spoilt the client reaches a room";

    for (int round = 1; !run.over() && !HasFailure(); ++round) {
        quit();
        // Most rounds spoil little, so that the client gets far enough for the later screens to meet it too.
        const double webShare = run.chance().random() < 0.3 ? 0 : run.chance().random() * run.chance().random() * 0.5;
        const double fileShare = run.chance().random() * 0.6;
        std::fprintf(stderr, "bad content: round %d, %.0f%% of downloads, %.0f%% of files\n", round, webShare * 100,
                     fileShare * 100);
        content.spoil(run.seed() * 1000 + static_cast<std::uint64_t>(round), webShare);
        if (run.chance().random() < 0.2) {
            fs::remove_all(folder.path());
            fs::create_directories(folder.path());
        } else {
            spoilDataFolder(run.chance(), fileShare);
        }
        renewApp();
        const bool inRoom = playThrough(run);
        std::fprintf(stderr, "bad content: round %d %s\n", round, inRoom ? "reached a room" : "stopped short");
    }
    quit();
}

} // namespace
} // namespace vesko
