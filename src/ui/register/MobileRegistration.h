#pragma once

#include "shell/Module.h"
#include "widgets/AnswerWait.h"

namespace vesko {

class AvatarSelection;
class InputUserData;
class LorvaneClient;

/// Where a new player makes an account: a starter look and a skin tone, a name, a password, a parent's address and
/// perhaps the friend who sent them. It talks to a login server over a connection of its own, which never logs in,
/// and closes it when the screen goes. After a sign-up the landing page logs the new player in.
///
/// The loading cover lies beneath the screen for its whole life. The screen shows only once it is set up, and from a
/// press of play the cover's wheel turns above it, on through the login, until the server refuses or the world is
/// there.
class MobileRegistration final : public Module {
public:
    /// How long after the connection opens the view is first looked for, and then how often.
    static constexpr double FIRST_READY_CHECK = 3;
    static constexpr double READY_RECHECK = 1;
    /// Lets the form settle before the starter looks are asked for.
    static constexpr double AVATAR_START_DELAY = 2;
    /// Gives the login servers time to learn of the new account.
    static constexpr double AFTER_REGISTRATION_DELAY = 2;

    MobileRegistration();
    ~MobileRegistration() override;

    void start() override;
    void shutDown() override;

private:
    void onConnect();
    void onConnectionLost();
    void checkReady();
    void showView();
    void onButton(Event& event);
    void onSkin(int tone);
    /// Beside the tone's button, at its height.
    void placeSkinMarker(int tone);
    void openWebPage(std::string_view page);
    void onRequestPlay();

    /// True once for each sign-up sent: an answer that nobody asked for is ignored.
    bool takeAnswer();
    void onRegistered();
    void onRefused();
    void onNameTaken();
    void onAwaitingActivation();
    /// A refusal leaves the form as the player filled it in, ready for another try.
    void reopenForm();
    /// The form, with its fields, above the loading cover.
    void raiseForm();

    std::shared_ptr<LorvaneClient> mClient;
    std::shared_ptr<Sprite> mRegistration;
    std::shared_ptr<Sprite> mAlert;
    std::shared_ptr<Sprite> mSuggestion;
    std::shared_ptr<AvatarSelection> mAvatarSelection;
    std::shared_ptr<InputUserData> mInputUserData;
    /// What the latest registration sent, which the login after it uses.
    std::string mSentName;
    std::string mSentPassword;
    bool mSignUpSent = false;
    /// The wheel that play put up lies over the form, and nothing has come over it since.
    bool mWheelOverForm = false;
    bool mClosed = false;
    AnswerWait mAnswer{this, [this] { shutDown(); }};
};

} // namespace vesko
