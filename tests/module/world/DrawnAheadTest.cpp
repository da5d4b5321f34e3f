#include "display/RenderingStore.h"
#include "support/journey/WorldJourney.h"

#include <gmock/gmock.h>

namespace vesko {
namespace {

using DrawnAhead = WorldJourney;

/// What the art of the landing page, the controls, the rooms and the show's stage looks like is drawn by the build, so
/// the first run after installing finds it all drawn, and keeps nothing of its own.
TEST_F(DrawnAhead, AFirstRunDrawsNoneOfTheArtOfTheLandingPageTheRoomsAndTheShowsStage) {
    enterWorld();
    tap("btnEmotes");
    picture();
    tap("btnMap");
    require(waitFor("worldMap/btnShop"));
    tap("worldMap/btnShop");
    waitInRoom(GlobalConst::ROOM_SHOP);
    goTo(GlobalConst::ROOM_GAMECENTER);
    openShowLobby();
    startHostedShow();
    require(waitFor("exitShowButton"));
    quit();

    const std::filesystem::path kept = folder.path() / "cache" / RenderingStore::FOLDER;
    std::vector<std::string> drawn;
    if (std::filesystem::exists(kept)) {
        for (const auto& file : std::filesystem::directory_iterator(kept)) {
            drawn.push_back(file.path().filename().string());
        }
    }
    EXPECT_THAT(drawn, testing::IsEmpty());
}

} // namespace
} // namespace vesko
