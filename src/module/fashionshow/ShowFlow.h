#pragma once

#include "client/entity/Entity.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

#include <functional>
#include <string>

namespace vesko {

class FashionShowClient;
class LorvaneClient;
class ShowStage;
class TextField;
struct FashionShowParty;
struct ShowContext;
struct Theme;
struct User;

/// The show as the server drives it: the show's record, its states, the rounds and the final round, the host's start
/// and theme choice, dressing up through the inventory, the round timers and the music of each round.
class ShowFlow final : public Object {
public:
    ShowFlow(const Object* show, ShowContext& context, ShowStage& stage);

    void listen(LorvaneClient& connection, FashionShowClient& client);

    /// Called when the posing round's time has run out.
    std::function<void()> posingOver;

    void onHostStart();
    void onThemeSelected(Event& event);
    /// Closes every dialog; the show's own panels are only taken down, to be shown again.
    void closeAllDialogs();
    /// The running loop fades out over `fadeOut` seconds, and the named one fades in.
    void changeLoop(std::string name, double fadeIn, int delayMs = 0);
    void fadeOutLoop();
    /// Types the text into the field over `totalMs`, then calls `then`.
    void type(const std::shared_ptr<TextField>& field, std::string_view text, int totalMs,
              std::function<void()> then = {});

private:
    void onParty(const std::shared_ptr<FashionShowParty>& party);
    void onMyLevel(int level);
    /// The server has counted the player in; the level is asked for apart.
    void onMyLevelUpdated() {}
    void showDifficulty();
    void loadSounds(const FashionShowParty& party);
    void onState(const std::string& state);
    void onUserCount(int occupied, int maximum);
    void onStartRefused(const std::string& reason);
    void onThemes(const RecordList<Theme>& themes);
    void onThemeChosen(const std::shared_ptr<Theme>& theme);
    void showChosenTheme();
    void onRoundTimer(const std::string& timer, int count, int total);
    void onUserJoined(const std::string& room, const std::shared_ptr<User>& user);
    void onUserLeft(const std::string& user, const std::string& room);
    void onOpenInventory();
    void onCloseInventory();

    void showWaiting();
    void showReady();
    void startRound();
    void startFinalRound();
    void clearThemeTexts(bool hideCount);
    void writeTimeLeft(const std::shared_ptr<TextField>& field, int count) const;
    void askForParty() const;

    ShowContext& _context;
    ShowStage& _stage;
    std::shared_ptr<LorvaneClient> _connection;
};

} // namespace vesko
