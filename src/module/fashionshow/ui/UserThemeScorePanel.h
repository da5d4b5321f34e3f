#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Task.h"
#include "platform/gpu/Sprite.h"

#include <deque>

namespace vesko {

class IRasterAvatar;
class Image;
class TextField;
struct FashionShowScore;

/// The player's own round score on the stage screen: a picture of the outfit, the part scores counting up one after
/// another, up to six stars lit one by one, and a word for the rating, after which `USER_SCORE_DISPLAYED` follows.
class UserThemeScorePanel final : public Sprite {
public:
    static constexpr int STARS = 6;

    UserThemeScorePanel();

    /// A snapshot: later changes of the avatar do not show.
    void setAvatar(const IRasterAvatar& avatar);
    void setFashionShowScore(std::shared_ptr<FashionShowScore> score);
    const std::shared_ptr<FashionShowScore>& fashionShowScore() const { return _score; }
    /// Shown behind a "+".
    int rareBonusScoreValue() const;
    void setRareBonusScoreValue(int value);

    /// Stops the stars for good.
    void destroy();
    void dispose() override;

private:
    std::shared_ptr<TextField> field(std::string_view name) const;
    /// Counts the field up from the number it shows.
    void countUp(std::string_view name, int target, double delay);
    void takeStars();
    void lightNextStar();
    void showRating();
    void freePicture();

    std::shared_ptr<FashionShowScore> _score;
    std::shared_ptr<Image> _picture;
    std::vector<std::shared_ptr<DisplayObject>> _stars;
    Rect _starRow;
    std::deque<std::shared_ptr<DisplayObject>> _starQueue;
    /// The stars' start, their timer and the rating's delay.
    Scope _starClock{this};
    bool _destroyed = false;
};

} // namespace vesko
