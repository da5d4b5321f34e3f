/*
 * Writes a score list into rows of named text fields. Each new list first resets the rows to
 * dashes, then fills as many as it has scores for, so nothing of a longer earlier list stays
 * behind. The result column comes from a group number that counts changes of position down the
 * list, not from the position itself.
 */
#include "module/fashionshow/ui/FinalResultPanel.h"

#include "client/party/FashionShowTotalScore.h"
#include "platform/gpu/Button.h"
#include "platform/gpu/TextField.h"
#include "shell/BuildPanel.h"

#include <array>

namespace vesko {

namespace {

constexpr std::array COLUMNS{
    "playerName",           "score", "rareBonus", "bonus", "totalOverallScore", "totalStarsEarned",
    "topModelPointsEarned", "result"};
constexpr std::string_view EMPTY = "--";

void write(const Sprite& row, std::string_view part, std::string text) {
    if (const auto field = row.childAs<TextField>(part))
        field->setText(std::move(text));
}

std::string resultOf(int group) {
    switch (group) {
    case 0:
        return "Winner";
    case 1:
        return "Runner Up";
    default:
        return std::string(EMPTY);
    }
}

} // namespace

FinalResultPanel::FinalResultPanel() {
    // The OK button acts through the listeners of whoever shows the panel.
    buildPanel("FinalResultPanelMC", *this);
}

std::shared_ptr<Button> FinalResultPanel::finalResultOkButton() const {
    return childAs<Button>("finalResultOkButton");
}

std::shared_ptr<TextField> FinalResultPanel::judgeText() const {
    return childAs<TextField>("judgeText");
}

void FinalResultPanel::reset() {
    // Rows are found by the names "entry0" to "entry9"; a missing one is skipped. The stored
    // scores stay.
    for (int index = 0; index < ROWS; ++index) {
        const auto row = childAs<Sprite>("entry" + std::to_string(index));
        if (!row)
            continue;
        write(*row, "ranking", std::to_string(index + 1));
        for (const auto* column : COLUMNS)
            write(*row, column, std::string(EMPTY));
        for (const auto* column : {"playerName", "result"}) {
            if (const auto text = row->childAs<TextField>(column))
                text->setShrinksToFit(true);
        }
    }
}

void FinalResultPanel::setScoreList(std::vector<std::shared_ptr<FashionShowTotalScore>> scores) {
    _scores = std::move(scores);
    reset();

    int group = 0;
    const FashionShowTotalScore* previous = nullptr;
    const int count = std::min(static_cast<int>(_scores.size()), ROWS);
    for (int index = 0; index < count; ++index) {
        const auto* score = _scores[index].get();
        // A null score leaves its row at dashes and doesn't count as a change of position.
        if (!score)
            continue;
        // Positions 0, 0, 1, 2 give groups 0, 0, 1, 2: two winners, one runner-up, then "--". Ties
        // must stand next to each other, as 0, 1, 0 would give groups 0, 1, 2.
        if (previous && previous->position != score->position)
            ++group;
        previous = score;
        if (const auto row = childAs<Sprite>("entry" + std::to_string(index)))
            fillRow(*row, *score, group);
    }
}

void FinalResultPanel::fillRow(const Sprite& row, const FashionShowTotalScore& score, int group) const {
    // Positions count from 0 and replace the place that the reset wrote: for 0, 0, 1 the rows read
    // 1, 1, 2, not 1, 2, 3.
    write(row, "ranking", std::to_string(score.position + 1));
    write(row, "playerName", score.username.value_or(""));
    write(row, "score", std::to_string(score.baseScore));
    write(row, "rareBonus", "+" + std::to_string(score.rarityBonus));
    write(row, "bonus", "+" + std::to_string(score.bonusScore));
    write(row, "totalOverallScore", std::to_string(score.totalScore));
    write(row, "totalStarsEarned", std::to_string(score.starsEarned));
    write(row, "topModelPointsEarned", "+" + std::to_string(score.modelPointsEarned));
    write(row, "result", resultOf(group));
}

} // namespace vesko
