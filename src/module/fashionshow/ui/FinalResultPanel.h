#pragma once

#include "platform/gpu/Sprite.h"

namespace vesko {

class Button;
class TextField;
struct FashionShowTotalScore;

/// The final standings of a show: ten places and the host's reward. Its OK button does nothing by itself; whoever
/// shows the panel listens to it.
class FinalResultPanel final : public Sprite {
public:
    static constexpr int ROWS = 10;

    FinalResultPanel();

    /// Every row shows its place and "--".
    void reset();
    /// Fills the rows in the list's order. The first run of equal positions wins, the second is runner-up.
    void setScoreList(std::vector<std::shared_ptr<FashionShowTotalScore>> scores);
    const std::vector<std::shared_ptr<FashionShowTotalScore>>& scoreList() const { return _scores; }

    std::shared_ptr<Button> finalResultOkButton() const;
    std::shared_ptr<TextField> judgeText() const;

private:
    void fillRow(const Sprite& row, const FashionShowTotalScore& score, int group) const;

    std::vector<std::shared_ptr<FashionShowTotalScore>> _scores;
};

} // namespace vesko
