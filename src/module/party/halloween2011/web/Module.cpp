/*
 * Moves a clip between its labelled frames, either to the labels named by setNav or by steps
 * around the list.
 */
#include "module/party/halloween2011/web/Module.h"

#include <algorithm>

namespace vesko::halloween {

void Module::setNav(std::optional<std::string> previousLabel, std::optional<std::string> nextLabel) {
    _previousLabel = std::move(previousLabel);
    _nextLabel = std::move(nextLabel);
}

void Module::gotoPrev(bool) {
    if (_previousLabel)
        gotoAndPlay(*_previousLabel);
}

void Module::gotoNext(bool) {
    if (_nextLabel)
        gotoAndPlay(*_nextLabel);
}

int Module::stepLabel(int step, bool stopThere) {
    const std::vector<int> frames = labelledFrames();
    const auto count = static_cast<int>(frames.size());
    // A label holds until the next one.
    const auto current = static_cast<int>(std::ranges::upper_bound(frames, currentFrame()) - frames.begin()) - 1;
    // True before the first label and also without labels, so count is not zero in the modulo
    // below.
    if (current < 0)
        return -1;

    // Adding count keeps a step back from index 0 positive: with 3 labels, (0 - 1 + 3) % 3 = 2.
    const int index = (current + step + count) % count;
    if (stopThere)
        gotoAndStop(frames[index]);
    else
        gotoAndPlay(frames[index]);
    return index;
}

} // namespace vesko::halloween
