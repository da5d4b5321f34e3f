/*
 * Builds the pose label's art and lays out its stars: the row is measured once, on the first
 * rating, and each call then shows the wanted number centred in it.
 */
#include "module/fashionshow/PosePoint.h"

#include "platform/core/Number.h"
#include "platform/gpu/TextField.h"
#include "shell/BuildPanel.h"

#include <algorithm>

namespace vesko {

PosePoint::PosePoint() {
    buildPanel("PosePointMC", *this);
}

void PosePoint::setPosePoints(int stars) {
    if (!_poseStarsBoundary) {
        for (int star = 1; star <= STAR_COUNT; ++star) {
            const auto piece = childByName("s" + std::to_string(star));
            if (!piece)
                return;
            _poseStars.push_back(piece);
        }
        // Measured while the stars still stand where the art put them, since the code below moves
        // them.
        const DisplayObject& first = *_poseStars.front();
        const DisplayObject& last = *_poseStars.back();
        _poseStarsBoundary = Rect{first.x(), first.y(), last.x() - first.x() + last.width(), last.height()};
    }

    for (const auto& star : _poseStars)
        star->setAlpha(0);
    // The shown stars are centred as a block: in a row 200 wide starting at 0, a step is 40, so 3
    // stars take 120, left is 40 and they stand at 40, 80 and 120.
    const int step = toInt(_poseStarsBoundary->width / STAR_COUNT);
    const int shown = std::clamp(stars, 0, STAR_COUNT);
    const int left = toInt(_poseStarsBoundary->x + (_poseStarsBoundary->width - shown * step) / 2);
    for (int star = 0; star < shown; ++star) {
        _poseStars[star]->setAlpha(1);
        _poseStars[star]->setX(left + star * step);
    }
}

std::shared_ptr<TextField> PosePoint::label() const {
    return childAs<TextField>("label");
}

} // namespace vesko
