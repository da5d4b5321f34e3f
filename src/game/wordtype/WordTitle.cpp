#include "game/wordtype/WordTitle.h"

#include "platform/gpu/TextField.h"

namespace vesko {

namespace {

constexpr double LETTER_BOX = 126;
constexpr double LETTER_SIZE = 120;

} // namespace

WordTitle::WordTitle() : _container(std::make_shared<Sprite>()) {
    setName("wordTitle");
    setTouchable(false);
    addChild(_container);
}

void WordTitle::setWord(std::string_view word) {
    _word = word;
    clearLetters();
    double position = 0;
    for (const char character : _word) {
        auto field = std::make_shared<TextField>(LETTER_BOX, LETTER_BOX, std::string(1, character), "BigVAG",
                                                 LETTER_SIZE, ACTIVE_COLOR);
        field->setHAlign(HAlign::Left);
        field->setName("letter" + std::to_string(_letterList.size()));
        const Rect text = field->textBounds();
        field->setX(position - text.x);
        _container->addChild(field);
        position += text.width + GAP;
        _letterList.push_back(std::move(field));
    }
    const double width = std::max(0.0, position - GAP);
    // The widest words of the list are wider than the board at full size ("TRANSFORMATION" takes some 1060 px, and
    // more than a dozen others pass 900): rather than run off its edges, a word wider than MOST_WIDTH is drawn smaller,
    // still centred.
    const double scale = width > MOST_WIDTH ? MOST_WIDTH / width : 1;
    _container->setScale(scale);
    _container->setX(-width / 2 * scale);
}

int WordTitle::removeLetter(std::string_view letter) {
    for (std::size_t index = 0; index < _letterList.size(); ++index) {
        TextField& field = *_letterList[index];
        if (field.color() != INACTIVE_COLOR && field.text() == letter) {
            field.setColor(INACTIVE_COLOR);
            return static_cast<int>(index);
        }
    }
    return static_cast<int>(_letterList.size());
}

std::string WordTitle::activeLetters() const {
    std::string letters;
    for (const auto& field : _letterList) {
        if (field->color() != INACTIVE_COLOR)
            letters += field->text();
    }
    return letters;
}

void WordTitle::clearLetters() {
    for (const auto& field : _letterList)
        field->removeFromParent(true);
    _letterList.clear();
}

void WordTitle::shutDown() {
    clearLetters();
}

} // namespace vesko
