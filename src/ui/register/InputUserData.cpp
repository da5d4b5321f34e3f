/*
 * Runs the sign-up form: it creates five native text fields, checks entries as the fields lose
 * focus, and asks the server about names, addresses and inviters. A placeholder is real text in
 * its field, so it is cleared on focus and put back when the field is left empty. What is wrong
 * with an entry is recorded in the visibility of the panel's marks, which `onEnablePlayBtn` reads
 * back to decide on the play button. Alerts and name suggestions take turns as balloons. The
 * handlers rely on the fields and clients that `start` makes, and `shutDown` takes these out of
 * use.
 */
#include "ui/register/InputUserData.h"

#include "client/register/RegisterClient.h"
#include "client/register/RegisterInviteClient.h"
#include "common/util/DeviceRect.h"
#include "display/UtilM.h"
#include "platform/core/Chance.h"
#include "platform/gpu/Button.h"
#include "platform/gpu/DisplayEvent.h"
#include "platform/gpu/TextField.h"
#include "platform/window/NativeTextField.h"
#include "ui/register/SignUpRules.h"
#include "widgets/PanelParts.h"

namespace vesko {

namespace {

constexpr double FIELD_X = 660;
constexpr double FIELD_WIDTH = 245;
constexpr double FIELD_HEIGHT = 27;
constexpr std::uint32_t INK = 0x15406D;
/// What an emptied password field takes while it shows its placeholder.
constexpr int PLACEHOLDER_LENGTH = 40;
constexpr std::string_view PASSWORD_CHARACTERS = "a-zA-Z0-9";
/// Whatever a valid address may hold; capitals too, since the address is sent in lower case.
constexpr std::string_view EMAIL_CHARACTERS = "a-zA-Z0-9_@.-";
/// The part before the at sign, and the domain name, of the address that goes with a check of the name alone.
constexpr int THROWAWAY_HIGHEST = 1'000'000'000;

constexpr std::string_view MARK_NAME = "mc_check_username";
constexpr std::string_view MARK_PASSWORD = "mc_check_pw";
constexpr std::string_view MARK_CONFIRM = "mc_check_pwConfirm";
constexpr std::string_view MARK_EMAIL = "mc_check_email";
// The marks that hold back the play button. The invite field has none, so an unknown inviter does
// not block it.
constexpr std::string_view MARKS[] = {MARK_NAME, MARK_PASSWORD, MARK_CONFIRM, MARK_EMAIL};

// Where the alert balloon goes for each topic. A mismatch of the two passwords also uses the
// password's place.
Point alertPlace(InputUserData::Topic topic) {
    switch (topic) {
    case InputUserData::Topic::Username:
        return {635, 173};
    case InputUserData::Topic::Password:
        return {635, 220};
    case InputUserData::Topic::Email:
        return {635, 320};
    case InputUserData::Topic::Invite:
        return {635, 360};
    }
    return {};
}

// The fixed properties of one field. The name must be unique, since `formFieldOf` finds the entry
// by it.
struct FormField {
    std::string_view name;
    std::string_view placeholder;
    std::string_view allowed;
    int maxLength;
    double fontSize;
    double y;
};

// The password's placeholder is long, so its field has a smaller font.
constexpr FormField NAME{"txt_name", InputUserData::NAME_PLACEHOLDER, "a-z0-9_", 16, 18, 134};
constexpr FormField PASSWORD{"txt_pw", InputUserData::PASSWORD_PLACEHOLDER, PASSWORD_CHARACTERS, 16, 16, 182};
constexpr FormField CONFIRM{"txt_pwc", InputUserData::CONFIRM_PLACEHOLDER, PASSWORD_CHARACTERS, 16, 18, 231};
constexpr FormField EMAIL{"txt_email", InputUserData::EMAIL_PLACEHOLDER, EMAIL_CHARACTERS, 30, 14, 281};
constexpr FormField INVITE{"txt_invite", InputUserData::INVITE_PLACEHOLDER, "a-z0-9_", 30, 18, 346};
constexpr const FormField* ALL_FIELDS[] = {&NAME, &PASSWORD, &CONFIRM, &EMAIL, &INVITE};

std::shared_ptr<NativeTextField> makeField(const FormField& field) {
    auto input = std::make_shared<NativeTextField>();
    input->setName(std::string(field.name));
    input->setFont("VAGRound", field.fontSize);
    input->setColor(INK);
    // The constants are in the view's own units, while the native field is placed in those of the
    // device.
    input->setViewPort(toDeviceRect({FIELD_X, field.y, FIELD_WIDTH, FIELD_HEIGHT}));
    input->setAllowedCharacters(field.allowed);
    input->setMaxLength(field.maxLength);
    input->setText(field.placeholder);
    input->attach();
    return input;
}

// Finds the entry again from the name that `makeField` gave the input. An unknown name falls back
// to the name field's entry.
const FormField& formFieldOf(const NativeTextField& input) {
    for (const FormField* field : ALL_FIELDS) {
        if (field->name == input.name())
            return *field;
    }
    return NAME;
}

} // namespace

InputUserData::InputUserData() = default;
InputUserData::~InputUserData() = default;

void InputUserData::start() {
    // These three parts are checked for null wherever they are used, so a panel without one of
    // them still works.
    mAlert = UtilM::getChild<Sprite>(mParent, "mc_alert");
    mSuggestion = UtilM::getChild<Sprite>(mParent, "mc_suggestion");
    mPlayBtn = UtilM::getChild<Button>(mParent, "btn_play");

    mTxt_name = makeField(NAME);
    mTxt_pw = makeField(PASSWORD);
    mTxt_pwc = makeField(CONFIRM);
    mTxt_email = makeField(EMAIL);
    mTxt_invite = makeField(INVITE);
    for (const auto& input : {mTxt_name, mTxt_pw, mTxt_pwc, mTxt_email, mTxt_invite})
        listenForFocus(input);

    mTxt_name->addEventListener(NativeTextField::FOCUS_OUT, this, &InputUserData::onNameFocusOut);
    // Both password fields share one handler, because a change in either can make or break the
    // match.
    mTxt_pw->addEventListener(NativeTextField::CHANGE, this, &InputUserData::onPasswordChange);
    mTxt_pwc->addEventListener(NativeTextField::CHANGE, this, &InputUserData::onPasswordChange);
    mTxt_pw->addEventListener(NativeTextField::FOCUS_OUT, this, &InputUserData::onPasswordFocusOut);
    mTxt_pwc->addEventListener(NativeTextField::FOCUS_OUT, this, &InputUserData::onConfirmFocusOut);
    mTxt_email->addEventListener(NativeTextField::CHANGE, this, &InputUserData::hideBalloons);
    mTxt_email->addEventListener(NativeTextField::FOCUS_OUT, this, &InputUserData::onEmailFocusOut);
    mTxt_invite->addEventListener(NativeTextField::CHANGE, this, &InputUserData::onInviteChange);
    mTxt_invite->addEventListener(NativeTextField::FOCUS_OUT, this, &InputUserData::onInviteFocusOut);

    for (const char* button : {"btn_yes", "btn_no"}) {
        if (const auto found = UtilM::getChild(mSuggestion, button)) {
            found->addEventListener(DisplayEvent::TRIGGERED, this,
                                    [this, name = std::string(button)] { onSuggestionButton(name); });
        }
    }

    mRegisterClient = std::make_shared<RegisterClient>(mClient);
    mInviteClient = std::make_shared<RegisterInviteClient>(mClient);
    // The name check and the address check send the same kind of request, so these answers can
    // follow either one.
    mRegisterClient->addListener(RegisterServerEvent::USERNAME_CHECK_OK, this, &InputUserData::onNameAccepted);
    mRegisterClient->addListener(RegisterServerEvent::USERNAME_ALREADY_EXISTS, this, &InputUserData::onNameTaken);
    mRegisterClient->addListener(RegisterServerEvent::USERNAME_INVALID, this, &InputUserData::onNameRefused);
    mRegisterClient->addListener(RegisterServerEvent::SUGGEST_USERNAME, this, &InputUserData::onNameSuggested);
    mRegisterClient->addListener(RegisterServerEvent::EMAIL_ALREADY_USED, this, &InputUserData::onEmailTaken);
    mInviteClient->addListener(RegisterInviteServerEvent::REGISTER_INVITE_CHECK_USER_OK, this,
                               &InputUserData::onInviterFound);
    mInviteClient->addListener(RegisterInviteServerEvent::REGISTER_INVITE_CHECK_USER_FAIL, this,
                               &InputUserData::onInviterMissing);
    mStarted = true;
    // Gives the button its first state from the marks as the panel came.
    onEnablePlayBtn();
}

void InputUserData::listenForFocus(const std::shared_ptr<NativeTextField>& input) {
    // The field keeps this listener, so a strong pointer to the field in it would keep the field
    // alive for good.
    input->addEventListener(NativeTextField::FOCUS_IN, this, [this, held = Weak(input.get())] {
        if (NativeTextField* focused = held.get())
            onFocusIn(*focused);
    });
}

void InputUserData::onFocusIn(NativeTextField& input) {
    const FormField& field = formFieldOf(input);
    const bool password = &input == mTxt_pw.get() || &input == mTxt_pwc.get();
    // Text the player typed earlier stays; only the exact placeholder is cleared. The limits come
    // back after the clearing, so they are not applied to the placeholder.
    if (input.text() == field.placeholder) {
        input.setText("");
        if (password) {
            input.setAllowedCharacters(field.allowed);
            input.setMaxLength(field.maxLength);
        }
    }
    // Also for a password typed earlier, whose text was not cleared above.
    if (password)
        input.setMasked(true);
}

// Lifts the limits for typed passwords before the text is set, so that the placeholder fits, and
// takes off the mask so that it can be read. `onFocusIn` brings limits and mask back.
void InputUserData::showPasswordPlaceholder(NativeTextField& input, std::string_view placeholder) {
    input.setAllowedCharacters(std::nullopt);
    input.setMaxLength(PLACEHOLDER_LENGTH);
    input.setMasked(false);
    input.setText(placeholder);
}

void InputUserData::shutDown() {
    // A second call, or one without `start`, does nothing.
    if (!mStarted)
        return;
    mStarted = false;
    // The buttons belong to the panel, so they lose only this object's listeners, while the fields
    // made in `start` are disposed of.
    for (const char* button : {"btn_yes", "btn_no"}) {
        if (const auto found = UtilM::getChild(mSuggestion, button))
            found->removeEventListeners(this);
    }
    for (const auto& input : {mTxt_name, mTxt_pw, mTxt_pwc, mTxt_email, mTxt_invite}) {
        if (input)
            input->dispose();
    }
    if (mRegisterClient)
        mRegisterClient->removeAllListener();
    if (mInviteClient)
        mInviteClient->removeAllListener();
}

// This and the next three return what the field shows, its placeholder included, and an empty
// string before `start`.
std::string InputUserData::username() const {
    return mTxt_name ? mTxt_name->text() : std::string();
}

std::string InputUserData::pw() const {
    return mTxt_pw ? mTxt_pw->text() : std::string();
}

std::string InputUserData::email() const {
    return mTxt_email ? mTxt_email->text() : std::string();
}

std::string InputUserData::invite() const {
    return mTxt_invite ? mTxt_invite->text() : std::string();
}

// The confirmed name must still be the one in the field: after "abc" was confirmed, "abcd" gives
// false.
bool InputUserData::hasInvite() const {
    return mHasInvite && *mHasInvite == invite();
}

void InputUserData::setVisible(bool visible) {
    for (const auto& input : {mTxt_name, mTxt_pw, mTxt_pwc, mTxt_email, mTxt_invite}) {
        if (input)
            input->setVisible(visible);
    }
}

void InputUserData::showAlert(std::string_view text, Topic topic) {
    if (!mAlert)
        return;
    setPartText(mAlert, "txt", text);
    const Point place = alertPlace(topic);
    mAlert->setPosition(place.x, place.y);
    mAlert->setVisible(true);
    // The two balloons are never left up together; `onNameSuggested` hides the alert in turn.
    if (mSuggestion)
        mSuggestion->setVisible(false);
}

void InputUserData::showMark(std::string_view mark, bool visible) {
    showPart(mParent, mark, visible);
}

void InputUserData::onEnablePlayBtn() {
    if (!mPlayBtn)
        return;
    // A mark that the panel lacks counts as not shown.
    const bool anyShown = std::ranges::any_of(MARKS, [this](std::string_view mark) {
        const auto found = UtilM::getChild(mParent, mark);
        return found && found->visible();
    });
    mPlayBtn->setEnabled(!anyShown);
}

void InputUserData::hideBalloons() {
    if (mAlert)
        mAlert->setVisible(false);
    if (mSuggestion)
        mSuggestion->setVisible(false);
}

void InputUserData::onNameFocusOut() {
    const std::string name = mTxt_name->text();
    if (name.empty()) {
        mTxt_name->setText(NAME_PLACEHOLDER);
        showMark(MARK_NAME, true);
    } else {
        // The name alone is asked about, so any address that nobody uses will do.
        const std::string throwaway = std::to_string(chance().between(0, THROWAWAY_HIGHEST)) + "@" +
                                      std::to_string(chance().between(0, THROWAWAY_HIGHEST)) + ".com";
        mRegisterClient->requestRegisterCheckUsername(name, throwaway);
    }
    onEnablePlayBtn();
}

void InputUserData::onPasswordChange() {
    // While the second field still shows its placeholder the texts differ, so the mark is up until
    // the password has been repeated.
    showMark(MARK_CONFIRM, mTxt_pw->text() != mTxt_pwc->text());
    hideBalloons();
}

void InputUserData::onPasswordFocusOut() {
    const std::string password = mTxt_pw->text();
    if (password.empty()) {
        showPasswordPlaceholder(*mTxt_pw, PASSWORD_PLACEHOLDER);
        // Two empty fields would pass as equal in `onPasswordChange`, so the mark is set here.
        showMark(MARK_CONFIRM, true);
    } else {
        // Marked first and cleared once the rules are met. The button is brought up to date after
        // that, so it does not react to the state in between.
        showMark(MARK_PASSWORD, true);
        if (const auto problem = SignUpRules::passwordProblem(password, mTxt_name->text())) {
            showAlert(*problem, Topic::Password);
        } else {
            showMark(MARK_PASSWORD, false);
            // The password itself is fine here, so only the balloon tells of the mismatch; the
            // mark beside the second field is the work of `onPasswordChange`.
            if (mTxt_pwc->text() != password)
                showAlert("Sorry, the passwords do not match.", Topic::Password);
        }
    }
    onEnablePlayBtn();
}

// Nothing is compared here, since `onPasswordChange` has already done so while the player typed.
void InputUserData::onConfirmFocusOut() {
    if (mTxt_pwc->text().empty())
        showPasswordPlaceholder(*mTxt_pwc, CONFIRM_PLACEHOLDER);
    onEnablePlayBtn();
}

void InputUserData::onEmailFocusOut() {
    const std::string address = mTxt_email->text();
    // Stays up for an empty or malformed address. A well-formed one clears it below without
    // waiting for the server, and `onEmailTaken` puts it back if the address is in use.
    showMark(MARK_EMAIL, true);
    if (address.empty()) {
        mTxt_email->setText(EMAIL_PLACEHOLDER);
    } else if (!SignUpRules::isValidEmail(address)) {
        showAlert("Sorry, you must specify a valid email.", Topic::Email);
    } else {
        mRegisterClient->requestRegisterCheckUsername(mTxt_name->text(), address);
        showMark(MARK_EMAIL, false);
    }
    onEnablePlayBtn();
}

void InputUserData::onInviteChange() {
    hideBalloons();
    // A confirmation is for the name that was checked, not for whatever the field holds now.
    mHasInvite.reset();
}

void InputUserData::onInviteFocusOut() {
    const std::string inviter = mTxt_invite->text();
    // An inviter is optional: an empty field raises neither a mark nor an alert.
    if (inviter.empty()) {
        mTxt_invite->setText(INVITE_PLACEHOLDER);
        mHasInvite.reset();
        return;
    }
    // Remembered before asking, so that `onInviterFound` can tell whether the answer still fits
    // the field.
    mAskedInvite = inviter;
    mInviteClient->requestRegisterInviteCheckUser(inviter);
}

void InputUserData::onNameAccepted() {
    showMark(MARK_NAME, false);
    hideBalloons();
}

void InputUserData::onNameTaken() {
    showMark(MARK_NAME, true);
    showAlert("Sorry,\nThis username is already existed!", Topic::Username);
}

void InputUserData::onNameRefused() {
    showMark(MARK_NAME, true);
    showAlert("Sorry,\nYou cannot use this username!", Topic::Username);
}

void InputUserData::onNameSuggested(const std::string& suggestion) {
    if (!mSuggestion)
        return;
    setPartText(mSuggestion, "txt", suggestion);
    // Its point, at its right edge, on the start of the name's field, in the view's own units.
    mSuggestion->setPosition(FIELD_X - mSuggestion->width(), NAME.y + FIELD_HEIGHT / 2);
    mSuggestion->setVisible(true);
    if (mAlert)
        mAlert->setVisible(false);
    showMark(MARK_NAME, true);
}

void InputUserData::onEmailTaken(int /*accounts*/) {
    showMark(MARK_EMAIL, true);
    showAlert("Sorry,\nThis email is already existed!", Topic::Email);
}

void InputUserData::onInviterFound(const std::string& /*inviter*/) {
    // The field may have been changed while the server was asked.
    if (mAskedInvite == invite())
        mHasInvite = mAskedInvite;
}

void InputUserData::onInviterMissing(const std::string& /*inviter*/, const std::string& /*reason*/) {
    mHasInvite.reset();
    showAlert("Sorry, that username was not found.", Topic::Invite);
}

void InputUserData::onSuggestionButton(const std::string& button) {
    // After `shutDown` the fields are disposed of and must not be written to.
    if (!mSuggestion || !mStarted)
        return;
    // Both answers close the balloon; "btn_no" does nothing more, and the name's mark stays up.
    mSuggestion->setVisible(false);
    if (button != "btn_yes")
        return;
    if (const auto field = UtilM::getChild<TextField>(mSuggestion, "txt"))
        mTxt_name->setText(field->text());
    // Setting the text does not take the player through the field, so the check made on leaving it
    // is started by hand and the suggested name goes to the server like a typed one.
    onNameFocusOut();
}

} // namespace vesko
