/*
 * Draws lightning from a wand to the ball, leading it through the caught ghosts on the way. With
 * the pointer up, one idle bolt plays between two markers on the wand; with it down, the chain's
 * bolts run from ghost to ghost and the main bolt covers the last stretch to the ball. Targets and
 * their bolts sit in two parallel lists that share an index, so both must change together.
 */
#include "module/party/halloween2011/game/Beam.h"

#include "platform/core/Number.h"

namespace vesko::halloween {

namespace {

constexpr std::array<std::uint32_t, 6> COLOR_LIST{0xFFFFFF, 0xFFFCE2, 0xD2F692, 0x92FCFF, 0xF76EE6, 0xFF1181};
constexpr double FRAMES_PER_COLOR = 60;
constexpr double WAND_ALPHA = 0.75;

constexpr vg::Lightning::Settings BOLT{.thickness = 2,
                                       .segments = 40,
                                       .branchChance = 0.3,
                                       .maxBranches = 2,
                                       .branchDecay = 0.5,
                                       .shortestBranchLife = 0.1,
                                       .longestBranchLife = 1};

void ignorePointer(vg::DisplayObject& object) {
    object.setPointerEnabled(false);
    if (auto* container = dynamic_cast<vg::Container*>(&object))
        container->setPointerChildren(false);
}

} // namespace

// The scene must hold a container named "dot1", since the wand is dereferenced at once. Building
// _ll reads _color and _glow, which works because the class declares them before it.
Beam::Beam(vg::Container& scene, vg::Container& top, std::shared_ptr<vg::DisplayObject> ball)
    : _top(&top), _wand(scene.childByName<vg::Container>("dot1")), _ball(std::move(ball)), _ll(createLightning()) {
    ignorePointer(*_wand);
    ignorePointer(*_ball);
    _wand->setAlpha(WAND_ALPHA);
    _wand->setFilters({_glow});
    scene.addChild(_ll);
}

std::shared_ptr<vg::Lightning> Beam::createLightning() const {
    auto bolt = std::make_shared<vg::Lightning>(_color, BOLT);
    bolt->setBlendMode(vg::BlendMode::Add);
    bolt->setFilters({_glow});
    return bolt;
}

void Beam::setLightning(vg::Lightning& bolt, Point start, Point end, Mode mode) {
    const auto fade = mode == Mode::Chain ? vg::Lightning::Fade::ByGeneration : vg::Lightning::Fade::TowardsTip;
    // Compared before setFade overwrites the old value. Branches grown under the other fade are
    // dropped instead of being carried into the new mode.
    if (bolt.fade() != fade)
        bolt.killBranches();
    bolt.setFade(fade);
    bolt.setBranchEndsDetached(mode == Mode::Idle);
    bolt.strike(start, end);
}

void Beam::press(Point point) {
    _press = true;
    _ball->setFilters({_glow});
    moveTo(point);
}

// The targets are told first, because clearChain empties the list that names them. The colour
// stays as it is until the next pressed update, which starts again from the first entry.
void Beam::releaseAll() {
    _colorCount = 0;
    _ball->setFilters({});
    _press = false;
    for (const auto& target : _list)
        target->setHit(false);
    clearChain();
}

void Beam::addToChain(std::shared_ptr<HalloweenGhost> target) {
    _list.push_back(std::move(target));
    _lineList.push_back(createLightning());
    if (vg::Container* top = _top.get())
        top->addChild(_lineList.back());
}

void Beam::dropFromChain(const HalloweenGhost& target) {
    const auto index = std::ranges::find(_list, &target, &std::shared_ptr<HalloweenGhost>::get) - _list.begin();
    if (index == std::ssize(_list))
        return;
    // Erasing the pointer alone would not take the bolt off the display, where `top` was given it
    // too.
    _lineList[index]->kill();
    _lineList.erase(_lineList.begin() + index);
    _list.erase(_list.begin() + index);
}

void Beam::clearChain() {
    for (const auto& bolt : _lineList)
        bolt->kill();
    _lineList.clear();
    _list.clear();
}

void Beam::rest() {
    for (const auto& bolt : _lineList)
        bolt->clear();
    _ll->clear();
}

void Beam::kill() {
    clearChain();
    _ll->kill();
}

void Beam::update() {
    if (_press)
        stepColor();

    // Copied before aimWand overwrites cx and cy, so the chain starts from the previous frame's
    // tip, while the idle bolt uses the new one.
    Point chainEnd{cx, cy};
    aimWand();
    if (!_press) {
        setLightning(*_ll, {cx, cy}, wandPoint("point2"), Mode::Idle);
        return;
    }

    // With ghosts A and B held, the bolts run tip to A, A to B, and B to the ball. A target of
    // another type is passed over: its bolt is not struck, and the next ghost links to the one
    // before it.
    for (std::size_t index = 0; index < _list.size(); ++index) {
        if (_list[index]->type != HalloweenGhost::TYPE_GHOST)
            continue;
        setLightning(*_lineList[index], chainEnd, _list[index]->position(), Mode::Chain);
        chainEnd = _list[index]->position();
    }
    setLightning(*_ll, chainEnd, ballPosition(), Mode::Chain);
}

void Beam::stepColor() {
    // Rounding, not truncation, picks the colour: frame 29 gives step 0, frame 31 step 1 and frame
    // 91 step 2. Past the end of the list the last colour holds.
    const auto step = static_cast<std::size_t>(roundToInt(++_colorCount / FRAMES_PER_COLOR));
    const std::uint32_t color = COLOR_LIST[std::min(step, COLOR_LIST.size() - 1)];
    if (color != _color)
        changeLightningColor(color);
}

void Beam::changeLightningColor(std::uint32_t color) {
    _color = _glow.color = color;
    for (const auto& bolt : _lineList)
        bolt->setColor(color);
}

// A ball straight above the wand gives an angle of -90 and so a rotation of 0; one straight to the
// right gives 0 and so 90. The tip is read after the turn, because its global position depends on
// the rotation.
void Beam::aimWand() {
    const Point toBall = ballPosition() - _wand->position();
    // The wand is drawn pointing up.
    _wand->setRotation(toDegrees(std::atan2(toBall.y, toBall.x)) + 90);
    const Point tip = wandPoint("point");
    cx = tip.x;
    cy = tip.y;
}

// Falls back to the wand's own origin when the art lacks the marker.
Point Beam::wandPoint(std::string_view marker) const {
    const auto child = _wand->childByName(marker);
    return _wand->localToGlobal(child ? child->position() : Point{});
}

} // namespace vesko::halloween
