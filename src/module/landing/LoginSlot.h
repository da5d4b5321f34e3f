#pragma once

#include "platform/gpu/Sprite.h"

namespace vesko {

class NativeTextField;

/// The login bar: a strip with the two native fields. Its "loginBtn" sends `DisplayEvent::COMPLETE` and then hides it.
class LoginSlot final : public Sprite {
public:
    LoginSlot();

    /// The fields follow, and showing gives the focus to the user name.
    void setVisible(bool visible) override;
    /// While false, the fields stay hidden.
    void setEnabled(bool enabled) { _enabled = enabled; }

    std::string username() const;
    /// Empty while the field shows its placeholder.
    std::string password() const;

    void dispose() override;

private:
    void onButton(Event& event);
    void onPasswordFocusIn();
    void onPasswordFocusOut();

    std::shared_ptr<NativeTextField> _username;
    std::shared_ptr<NativeTextField> _password;
    bool _enabled = true;
};

} // namespace vesko
