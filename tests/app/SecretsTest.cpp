#include "client/net/PasswordProof.h"
#include "platform/gpu/Button.h"
#include "platform/window/NativeOverlay.h"
#include "platform/window/NativeTextField.h"
#include "platform/window/Runtime.h"
#include "support/journey/WorldJourney.h"

#include <filesystem>
#include <fstream>

namespace vesko {
namespace {

namespace fs = std::filesystem;

/// Every file that the client keeps, whole, with its name.
std::vector<std::pair<fs::path, std::string>> keptFiles(const fs::path& root) {
    std::vector<std::pair<fs::path, std::string>> kept;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream stream(entry.path(), std::ios::binary);
        kept.emplace_back(entry.path(), std::string(std::istreambuf_iterator<char>(stream), {}));
    }
    return kept;
}

class Secrets : public WorldJourney {
protected:
    // The tap has to come first, since it is what brings the focus. Text already in the focused
    // field is emptied, so that typing replaces it instead of adding to it.
    void fill(std::string_view field, std::string_view text) {
        tap(field);
        if (NativeTextField* focused = runtime().overlay().focus())
            focused->setText("");
        type(text);
    }

    /// A new player signs up, plays, logs out and logs in again; then an old one logs in and changes the settings.
    void playWithPasswords(std::string_view newPassword) {
        openLandingPage();
        tap("btnJoin");
        require(waitFor("txt_name"));
        wait(2);
        fill("txt_name", "newkid_secret");
        fill("txt_pw", newPassword);
        fill("txt_pwc", newPassword);
        fill("txt_email", "mum@example.com");
        tap(800, 650);
        require(waitUntil([] {
            const auto play = find<Button>("btn_play");
            return play && play->enabled();
        }));
        tap("btn_play");
        waitInRoom();
        engine().logout();
        enterWorld(LEO);
        tap("btnSetting");
        require(waitFor("btn_save", 3));
        tap("btn_bgm");
        tap("btn_save");
        wait(1);
        engine().logout();
        wait(2);
    }
};

TEST_F(Secrets, NoPasswordOrProofIsKeptInAFileOrWrittenToTheLog) {
    const std::string newPassword = "tulipmoon77";
    testing::internal::CaptureStderr();
    playWithPasswords(newPassword);
    // The client ends before the log and the files are read, so that what it writes on its way out
    // is searched too.
    quit();
    const std::string log = testing::internal::GetCapturedStderr();

    std::vector<std::string> secrets = {newPassword, passwordDigest(newPassword), std::string(LEO.password),
                                        passwordDigest(LEO.password)};
    // The proofs of every session, whichever password went with it.
    int sessions = 0;
    for (const std::string& message : standIn.sent()) {
        const auto handshake = devserver::Element::parse(message);
        if (!handshake || handshake->tag() != "log.st.ok")
            continue;
        ++sessions;
        // Two entries per handshake: three sessions take the list from 4 secrets to 10.
        for (const std::string_view password : {std::string_view(newPassword), LEO.password})
            secrets.push_back(passwordProof(password, handshake->attribute("hk")));
    }
    // Without this, a handshake that went unrecognised would leave the proofs out of the list, and
    // the search would pass without looking for them.
    ASSERT_GE(sessions, 3) << "a login and a game server for each of the two players";

    const auto kept = keptFiles(folder.path());
    EXPECT_FALSE(kept.empty()) << "the client keeps something, or this test looks in the wrong place";
    for (const std::string& secret : secrets) {
        // An empty text is found at position 0 of everything, which would report a leak in the log
        // and in each file.
        ASSERT_FALSE(secret.empty());
        EXPECT_EQ(log.find(secret), std::string::npos) << secret << " is in the log";
        for (const auto& [path, bytes] : kept)
            EXPECT_EQ(bytes.find(secret), std::string::npos) << secret << " is in " << path;
    }
}

} // namespace
} // namespace vesko
