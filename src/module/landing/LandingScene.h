#pragma once

#include "platform/core/Signal.h"
#include "platform/gpu/Sprite.h"

namespace vesko {

class AnimatedClip;
class AvatarSlot;
class Button;
class LoadingMessage;
class LoginSlot;
class TextField;
struct User;

/// One build of the landing page: everything that it shows, and nothing of what it decides.
///
/// It starts as a background with a loading animation. The page makes a new one after every logout.
class LandingScene final : public Sprite {
public:
    LandingScene();

    Signal<> joinPressed;
    /// The user name and the password, either of which may be empty.
    Signal<std::string, std::string> credentialsEntered;
    Signal<> enterPressed;
    Signal<> logoutPressed;

    /// The network is there: starts the news, and makes the parts that need it.
    void prepare();
    void showProgress(std::string text);
    /// Replaces the loading animation by the news and the buttons to join and to log in.
    void open();
    /// For a few seconds.
    void showStatus(std::string text);
    void showCard(const std::shared_ptr<User>& user);
    /// Back from the card to the buttons to join and to log in.
    void hideCard();
    /// Frees every picture, and leaves the page.
    void tearDown();

private:
    using Group = std::vector<std::shared_ptr<DisplayObject>>;

    std::shared_ptr<Button> makeButton(std::string_view symbol, std::string name, Point place,
                                       std::function<void()> act, double sharpness = 1);
    void press(const std::function<void()>& act);
    void onLoadingClip(const std::shared_ptr<AnimatedClip>& clip);
    void onJoinClip(const std::shared_ptr<AnimatedClip>& clip);
    void endLoading();
    void openLoginBar();
    void show(const Group& group);
    void hide(const Group& group);

    Group _beforeLogin;
    Group _afterLogin;
    Group _general;
    std::shared_ptr<AnimatedClip> _loadingClip;
    /// Null once the loading has ended.
    std::shared_ptr<LoadingMessage> _progress;
    std::shared_ptr<TextField> _status;
    std::shared_ptr<LoginSlot> _loginBar;
    std::shared_ptr<AvatarSlot> _card;
    Scope _statusShown{this};
};

} // namespace vesko
