/*
 * Draws a ring of bulbs that swap between two pictures while the fever runs. init loads the
 * textures and prepares positions and images; startFever then begins a chain in which redraw books
 * its own next run on the frame clock. The chain ends once _isFever is off, and shutDown disposes
 * of the textures.
 */
#include "game/wordtype/BulkContainer.h"

#include "game/wordtype/LexiqEmbed.h"
#include "platform/core/FrameClock.h"
#include "platform/gpu/Image.h"

namespace vesko {

namespace {

constexpr double BLINK = 0.2;

/// Centres on the stage: a corner, the top row, the right column, the bottom row and the left column.
std::vector<Point> bulbPositions() {
    std::vector<Point> positions{{0, 0}};
    constexpr std::array rowX{88, 183, 278, 372, 467, 562, 656, 751, 846, 941};
    constexpr std::array columnY{54, 149, 243, 338, 433, 528, 622, 717};
    for (const int x : rowX)
        positions.push_back({static_cast<double>(x), 3});
    for (const int y : columnY)
        positions.push_back({1019, static_cast<double>(y)});
    // Bottom and left run backwards so that the list goes round the ring and neighbours alternate:
    // 1 + 10 + 8 + 10 + 8 gives 37 positions.
    for (auto x = rowX.rbegin(); x != rowX.rend(); ++x)
        positions.push_back({static_cast<double>(*x), 765});
    for (auto y = columnY.rbegin(); y != columnY.rend(); ++y)
        positions.push_back({3, static_cast<double>(*y)});
    return positions;
}

} // namespace

void BulkContainer::init() {
    setName("bulbs");
    setTouchable(false);
    _bulbA = LexiqEmbed.texture("electric_bulb1");
    _bulbB = LexiqEmbed.texture("electric_bulb2");
    setVisible(false);
    _positions = bulbPositions();
    // One image more than there are positions, since the odd phase reads one index further:
    // position 36 then takes image 37.
    for (std::size_t index = 0; index <= _positions.size(); ++index) {
        const bool even = index % 2 == 0 || index == _positions.size();
        _bulbs.push_back(std::make_shared<Image>(even ? _bulbA : _bulbB));
    }
}

void BulkContainer::startFever() {
    setVisible(true);
    _count = 0;
    _isFever = true;
    // Drops a redraw still waiting from an earlier fever; otherwise two chains would blink at
    // once.
    cancelPending();
    redraw();
}

void BulkContainer::redraw() {
    removeChildren();
    if (!_isFever)
        return;
    const std::size_t phase = static_cast<std::size_t>(_count % 2);
    for (std::size_t index = 0; index < _positions.size(); ++index) {
        const auto& bulb = _bulbs[index + phase];
        bulb->setPosition(_positions[index].x - bulb->width() / 2, _positions[index].y - bulb->height() / 2);
        addChild(bulb);
    }
    ++_count;
    frameClock().delayCall(this, BLINK, [this] { redraw(); });
}

// A redraw still waiting finds the flag off, clears the children and books nothing more.
void BulkContainer::stopFever() {
    setVisible(false);
    _isFever = false;
}

void BulkContainer::shutDown() {
    _isFever = false;
    cancelPending();
    removeChildren();
    for (const auto& texture : {_bulbA, _bulbB}) {
        if (texture)
            texture->dispose();
    }
    _bulbA.reset();
    _bulbB.reset();
    _positions.clear();
    _bulbs.clear();
}

} // namespace vesko
