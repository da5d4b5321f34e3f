#include "module/fashionshow/ui/UserStatusScreen.h"

#include "platform/gpu/Button.h"
#include "platform/gpu/TextField.h"
#include "shell/BuildPanel.h"

namespace vesko {

UserStatusScreen::UserStatusScreen() {
    buildPanel("DefaultUserStatusScreen", *this);
}

std::shared_ptr<TextField> UserStatusScreen::statusText() const {
    return childAs<TextField>("statusText");
}

std::shared_ptr<TextField> UserStatusScreen::smallStatusText() const {
    return childAs<TextField>("smallStatusText");
}

std::shared_ptr<TextField> UserStatusScreen::midText() const {
    return childAs<TextField>("midText");
}

std::shared_ptr<TextField> UserStatusScreen::descriptionText() const {
    return childAs<TextField>("descriptionText");
}

std::shared_ptr<TextField> UserStatusScreen::themeDifficulty() const {
    return childAs<TextField>("themeDifficulty");
}

std::shared_ptr<TextField> UserStatusScreen::userCount() const {
    return childAs<TextField>("userCount");
}

std::shared_ptr<TextField> UserStatusScreen::hostText() const {
    return childAs<TextField>("hostText");
}

std::shared_ptr<Sprite> UserStatusScreen::multiThemeExplanation() const {
    return childAs<Sprite>("multiThemeExplanation");
}

std::shared_ptr<Button> UserStatusScreen::startButton() const {
    return childAs<Button>("startButton");
}

} // namespace vesko
