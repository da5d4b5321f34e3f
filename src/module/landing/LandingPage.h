#pragma once

#include "common/EventData.h"
#include "shell/Module.h"

namespace vesko {

class LandingScene;
class LoginModule;
class PreLoadingProcess;

/// The app's first screen and the root of the stage. It waits for the network, runs the preloading, logs the player
/// in and launches the world; when a session ends it builds itself again. What it shows is a `LandingScene`.
class LandingPage final : public Module {
public:
    LandingPage();

private:
    void createAssets();
    void tearDown();
    void checkNetwork();
    void onTryAgain();
    void preload();
    void onProgress(const FileLoadProgressData& progress);
    void endInitialLoading();

    void openRegistration();
    void onRegistered();
    void onCredentials(const std::string& username, const std::string& password);
    void logIn(bool autoJoin);
    void onLoginSuccess(const LoginSuccessData& login);
    void onLoginFail();
    void logOut();
    void launchWorld();
    void onDisconnected();

    /// Null while the player is in the world. The page's delayed steps belong to it, and end with it.
    std::shared_ptr<LandingScene> _scene;
    std::shared_ptr<PreLoadingProcess> _preloading;
    std::shared_ptr<LoginModule> _login;
};

} // namespace vesko
