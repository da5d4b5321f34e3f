#pragma once

#include "platform/core/Object.h"

#include <memory>
#include <optional>
#include <string>

namespace vesko {

class Button;
class LorvaneClient;
class NativeTextField;
class RegisterClient;
class RegisterInviteClient;
class Sprite;

/// The sign-up form: five native fields over the registration view, the password rules, the server's checks of the
/// name, the address and the inviter, a warning mark beside each field that is not accepted yet, the alert and
/// suggestion balloons, and whether play can be pressed.
class InputUserData final : public Object {
public:
    /// Whom an alert is about; each has its own place beside the form.
    enum class Topic { Username, Password, Email, Invite };

    static constexpr std::string_view NAME_PLACEHOLDER = "Create Username";
    static constexpr std::string_view PASSWORD_PLACEHOLDER = "Password (Don't tell anyone!)";
    static constexpr std::string_view CONFIRM_PLACEHOLDER = "Confirm Password";
    static constexpr std::string_view EMAIL_PLACEHOLDER = "Parent/Guardian's E-mail Address";
    static constexpr std::string_view INVITE_PLACEHOLDER = "Did a friend invite you?";

    InputUserData();
    ~InputUserData() override;

    void setClient(std::shared_ptr<LorvaneClient> client) { mClient = std::move(client); }
    void setParent(std::shared_ptr<Sprite> view) { mParent = std::move(view); }

    void start();
    void shutDown();

    // The fields as they stand, placeholders included.
    std::string username() const;
    std::string pw() const;
    std::string email() const;
    std::string invite() const;
    /// The server knows the inviter, and the field still holds the name that it was asked about.
    bool hasInvite() const;

    /// The native fields lie above everything, so they go while something covers the form.
    void setVisible(bool visible);

    void showAlert(std::string_view text, Topic topic);
    void showMark(std::string_view mark, bool visible);
    /// Play can be pressed exactly while no warning mark shows.
    void onEnablePlayBtn();

private:
    void listenForFocus(const std::shared_ptr<NativeTextField>& input);
    void onFocusIn(NativeTextField& input);
    /// An emptied password field shows its placeholder in the clear, and lets it be longer than a password.
    void showPasswordPlaceholder(NativeTextField& input, std::string_view placeholder);
    void hideBalloons();

    void onNameFocusOut();
    void onPasswordChange();
    void onPasswordFocusOut();
    void onConfirmFocusOut();
    void onEmailFocusOut();
    void onInviteChange();
    void onInviteFocusOut();

    void onNameAccepted();
    void onNameTaken();
    void onNameRefused();
    void onNameSuggested(const std::string& suggestion);
    void onEmailTaken(int accounts);
    void onInviterFound(const std::string& inviter);
    void onInviterMissing(const std::string& inviter, const std::string& reason);
    void onSuggestionButton(const std::string& button);

    std::shared_ptr<NativeTextField> mTxt_name;
    std::shared_ptr<NativeTextField> mTxt_pw;
    std::shared_ptr<NativeTextField> mTxt_pwc;
    std::shared_ptr<NativeTextField> mTxt_email;
    std::shared_ptr<NativeTextField> mTxt_invite;
    /// The inviter that the server has confirmed; `hasInvite` holds while the field still names it.
    std::optional<std::string> mHasInvite;
    /// The name of the latest inviter check.
    std::string mAskedInvite;
    std::shared_ptr<Sprite> mParent;
    std::shared_ptr<Sprite> mAlert;
    std::shared_ptr<Sprite> mSuggestion;
    std::shared_ptr<Button> mPlayBtn;
    std::shared_ptr<LorvaneClient> mClient;
    std::shared_ptr<RegisterClient> mRegisterClient;
    std::shared_ptr<RegisterInviteClient> mInviteClient;
    bool mStarted = false;
};

} // namespace vesko
