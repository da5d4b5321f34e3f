#include "module/fashionshow/ui/UserThemeScorePanel.h"

#include "client/party/FashionShowScore.h"
#include "common/EventType.h"
#include "module/fashionshow/FashionShowConfiguration.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Number.h"
#include "platform/core/Timers.h"
#include "platform/core/Tween.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/TextField.h"
#include "platform/gpu/Texture.h"
#include "rasteravatarmobile/IRasterAvatar.h"
#include "shell/BuildPanel.h"

namespace vesko {

namespace {

constexpr double COUNT_SECONDS = 1;
constexpr double STARS_AFTER_MS = 1500;
constexpr double STAR_PERIOD_MS = 50;
constexpr double RATING_AFTER_MS = 750;
constexpr double STAR_FADE_SECONDS = 0.5;
/// The picture stands in the middle of the panel's left part.
constexpr double PICTURE_LEFT = 50;
constexpr double PICTURE_WIDTH = 144;

int shownNumber(const TextField& field) {
    std::string_view text = field.text();
    if (text.starts_with('+'))
        text.remove_prefix(1);
    return toInt(text);
}

} // namespace

UserThemeScorePanel::UserThemeScorePanel() {
    buildPanel("UserThemeScorePanelMC", *this);
}

std::shared_ptr<TextField> UserThemeScorePanel::field(std::string_view name) const {
    if (const auto found = childAs<TextField>(name))
        return found;
    const auto box = childAs<Sprite>("multiThemeScoreBox");
    return box ? box->childAs<TextField>(name) : nullptr;
}

int UserThemeScorePanel::rareBonusScoreValue() const {
    const auto text = field("rareBonusScore");
    return text ? shownNumber(*text) : 0;
}

void UserThemeScorePanel::setRareBonusScoreValue(int value) {
    if (const auto text = field("rareBonusScore"))
        text->setText("+" + std::to_string(value));
}

void UserThemeScorePanel::setAvatar(const IRasterAvatar& avatar) {
    freePicture();
    _picture = std::make_shared<Image>(Texture::fromBitmap(avatar.bitmap().pixels));
    _picture->setPosition(PICTURE_LEFT + PICTURE_WIDTH / 2 - _picture->width() / 2, 0);
    addChild(_picture);
}

void UserThemeScorePanel::setFashionShowScore(std::shared_ptr<FashionShowScore> score) {
    if (!score || _destroyed)
        return;
    for (const auto* name : {"themeScoreText", "themeScore", "originalityScore", "totalScore"}) {
        if (const auto text = field(name))
            text->setText("");
    }
    if (const auto text = field("rareBonusScore"))
        text->setText("0");

    const auto box = childByName("multiThemeScoreBox");
    countUp("themeScore", score->themeScore, 0);
    countUp("originalityScore", score->originalityScore, 0.5);
    if (score->multiThemeBonus == 0) {
        if (box)
            box->setAlpha(0);
        frameClock()
            .tween(this, this, COUNT_SECONDS, Easing::ExpoOut)
            .to(&UserThemeScorePanel::rareBonusScoreValue, &UserThemeScorePanel::setRareBonusScoreValue,
                score->rarityScore)
            .rounded()
            .delay(1);
        countUp("totalScore", score->totalScore, 2);
    } else {
        if (box)
            box->setAlpha(1);
        countUp("rareBonusScore", score->rarityScore, 1);
        countUp("multiThemeScore", score->multiThemeBonus, 2);
        countUp("totalScore", score->totalScore, 2.5);
    }

    if (_stars.empty())
        takeStars();
    for (const auto& star : _stars)
        star->setAlpha(0);

    _score = std::move(score);
    const int lit = std::clamp(_score->starRating, 0, STARS);
    _starQueue.assign(_stars.begin(), _stars.begin() + std::min<int>(lit, static_cast<int>(_stars.size())));

    const int spacing = toInt(_starRow.width / STARS);
    const int left = toInt(_starRow.x + (_starRow.width - lit * spacing) / 2);
    for (int index = 0; index < static_cast<int>(_starQueue.size()); ++index)
        _starQueue[index]->setX(left + index * spacing);

    _starClock.cancelPending();
    timers().after(&_starClock, STARS_AFTER_MS,
                   [this] { timers().every(&_starClock, STAR_PERIOD_MS, [this] { lightNextStar(); }); });
}

void UserThemeScorePanel::countUp(std::string_view name, int target, double delay) {
    const auto text = field(name);
    if (!text)
        return;
    frameClock()
        .tween(this, text.get(), COUNT_SECONDS, Easing::ExpoOut)
        .to([](TextField& shown) { return static_cast<double>(shownNumber(shown)); },
            [](TextField& shown, double now) { shown.setText(std::to_string(roundToInt(now))); }, target)
        .delay(delay);
}

void UserThemeScorePanel::takeStars() {
    for (int star = 1; star <= STARS; ++star) {
        if (auto found = childByName("s" + std::to_string(star)))
            _stars.push_back(std::move(found));
    }
    if (_stars.size() != STARS)
        return;
    const auto& first = _stars.front();
    const auto& last = _stars.back();
    _starRow = {first->x(), first->y(), last->x() - first->x() + last->width(), last->height()};
}

void UserThemeScorePanel::lightNextStar() {
    if (_starQueue.empty()) {
        _starClock.cancelPending();
        timers().after(&_starClock, RATING_AFTER_MS, [this] { showRating(); });
        return;
    }
    const auto star = _starQueue.front();
    _starQueue.pop_front();
    star->setAlpha(0);
    frameClock().tween(this, star.get(), STAR_FADE_SECONDS, Easing::ExpoOut).alpha(1);
}

void UserThemeScorePanel::showRating() {
    if (!_score)
        return;
    const auto& words = FashionShowConfiguration::THEME_SCORE_RATING_LIST;
    const int index = std::clamp(_score->starRating, 0, static_cast<int>(words.size()) - 1);
    if (const auto text = field("themeScoreText"))
        text->setText(std::string(words[index]));
    dispatchEvent(EventType::USER_SCORE_DISPLAYED, {index});
}

void UserThemeScorePanel::destroy() {
    _destroyed = true;
    _starClock.cancelPending();
}

void UserThemeScorePanel::freePicture() {
    if (!_picture)
        return;
    if (const auto& texture = _picture->texture())
        texture->dispose();
    removeChild(_picture);
    _picture = nullptr;
}

void UserThemeScorePanel::dispose() {
    freePicture();
    Sprite::dispose();
}

} // namespace vesko
