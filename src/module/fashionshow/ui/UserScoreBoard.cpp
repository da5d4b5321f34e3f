#include "module/fashionshow/ui/UserScoreBoard.h"

#include "client/party/FashionShowScore.h"
#include "common/EventType.h"
#include "display/DisplayConverter.h"
#include "display/LoadedSprite.h"
#include "platform/core/Geometry.h"
#include "platform/gpu/TextField.h"
#include "shell/BuildPanel.h"

#include <array>

namespace vesko {

namespace {

/// Numbered row by row: the odd places on the left.
constexpr std::array<Point, UserScoreBoard::MAX_SCORE_SIZE> SLOT_PLACES{
    {{4, 41}, {201, 41}, {4, 68}, {201, 68}, {4, 95}, {201, 95}, {4, 123}, {201, 123}, {4, 150}, {201, 150}}};

constexpr std::uint32_t OWN_NAME_COLOR = 0xFFFF00;
constexpr std::uint32_t NAME_COLOR = 0xFFFFFF;

void write(const Sprite& slot, std::string_view part, std::string text) {
    if (const auto field = slot.childAs<TextField>(part))
        field->setText(std::move(text));
}

} // namespace

UserScoreBoard::UserScoreBoard() {
    addEventListener(EventType::SPRITE_GENERATED, this, &UserScoreBoard::onBoardBuilt);
    buildPanel("DefaultUserScoreBoard", *this);
}

std::shared_ptr<TextField> UserScoreBoard::timeLeft() const {
    return childAs<TextField>("timeLeft");
}

std::shared_ptr<TextField> UserScoreBoard::statusText() const {
    return childAs<TextField>("statusText");
}

void UserScoreBoard::onBoardBuilt() {
    removeEventListener(EventType::SPRITE_GENERATED, this, &UserScoreBoard::onBoardBuilt);
    for (const auto& text : {timeLeft(), statusText()}) {
        if (text)
            text->setShrinksToFit(true);
    }
    _firstSlot = DisplayConverter::reCreateSprite("DefaultUserScoreBoardSlot");
    if (_firstSlot)
        _firstSlot->addEventListener(EventType::SPRITE_GENERATED, this, &UserScoreBoard::onSlotBuilt);
}

void UserScoreBoard::onSlotBuilt() {
    for (int place = 1; place <= MAX_SCORE_SIZE; ++place) {
        const std::shared_ptr<Sprite> slot = place == 1 ? _firstSlot : _firstSlot->copySprite();
        slot->setName("slot" + std::to_string(place));
        slot->setPosition(SLOT_PLACES[place - 1].x, SLOT_PLACES[place - 1].y);
        if (const auto name = slot->childAs<TextField>("username"))
            name->setShrinksToFit(true);
        addChild(slot);
    }
}

std::shared_ptr<Sprite> UserScoreBoard::slot(int place) const {
    return childAs<Sprite>("slot" + std::to_string(place));
}

void UserScoreBoard::setUserScoreList(const std::vector<std::shared_ptr<FashionShowScore>>& scores) {
    for (int place = 1; place <= MAX_SCORE_SIZE; ++place) {
        const auto slot = this->slot(place);
        if (!slot)
            continue;
        for (const auto* part : {"username", "ranking", "totalScore"})
            write(*slot, part, "");
        if (const auto name = slot->childAs<TextField>("username"))
            name->setColor(NAME_COLOR);
    }

    const int count = std::min(static_cast<int>(scores.size()), MAX_SCORE_SIZE);
    for (int index = 0; index < count; ++index) {
        const auto slot = this->slot(index + 1);
        const auto& score = scores[index];
        if (!slot || !score)
            continue;
        const std::string user = score->username.value_or("");
        write(*slot, "username", user);
        write(*slot, "ranking", std::to_string(index + 1) + ".");
        write(*slot, "totalScore", std::to_string(score->totalScore));
        if (const auto name = slot->childAs<TextField>("username"))
            name->setColor(score->username && user == _currentUser ? OWN_NAME_COLOR : NAME_COLOR);
    }
}

} // namespace vesko
