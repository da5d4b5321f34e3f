/*
 * Places, dims and lights up the avatars of the show room, and owns the exit button and the pose
 * icons over it. The avatar helpers look the avatar up in the world anew on each call and do
 * nothing when it is absent, so they can be called at any time. A player who goes out while
 * dressing up is not moved at once: eliminate stores a spot in the shared ShowContext and
 * applyPendingElimination uses it later. For the buttons, makeButtons comes first, then the calls
 * that show or shift them; takeDown ends the show, removing the buttons and the context's panels.
 */
#include "module/fashionshow/ShowStage.h"

#include "client/party/FashionShowParty.h"
#include "common/util/Util.h"
#include "display/DisplayConverter.h"
#include "display/LoadedSprite.h"
#include "display/Symbols.h"
#include "display/UtilM.h"
#include "module/Screens.h"
#include "module/fashionshow/ShowContext.h"
#include "module/fashionshow/ui/ExitConfirmPanel.h"
#include "module/fashionshow/ui/FinalResultPanel.h"
#include "module/fashionshow/ui/FinalThemePanel.h"
#include "module/fashionshow/ui/StageTV.h"
#include "module/fashionshow/ui/ThemeSelectionPanel.h"
#include "module/fashionshow/ui/TimerNotification.h"
#include "module/fashionshow/ui/UserScoreBoard.h"
#include "module/fashionshow/ui/UserStatusScreen.h"
#include "module/fashionshow/ui/UserThemeScorePanel.h"
#include "module/ui/MainUI.h"
#include "module/world/World.h"
#include "module/world/WorldLayer.h"
#include "platform/core/Chance.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Number.h"
#include "platform/gpu/Button.h"
#include "platform/gpu/ColorMatrixFilter.h"
#include "platform/gpu/DisplayEvent.h"
#include "platform/gpu/Touch.h"
#include "platform/vg/Button.h"
#include "rasteravatarmobile/IRasterAvatar.h"
#include "shell/IWorldLayer.h"
#include "shell/VeskoEngine.h"
#include "shell/sound/SoundManager.h"

#include <array>

namespace vesko {

namespace {

// One x for each pose, indexed by the pose number; the length is tied to POSES.
constexpr std::array<double, ShowStage::POSES> ICON_X{254, 321, 386, 451, 516, 581, 645, 710};
constexpr double ICON_Y = 670;

/// Takes the panel down, with whatever it holds, and lets it go.
template <class Widget>
void destroy(std::shared_ptr<Widget>& slot) {
    // The slot is a reference to the owner's pointer and is emptied at the end, so a second call
    // for the same widget does nothing.
    if (!slot)
        return;
    VeskoEngine::i().removeDialog(slot.get());
    slot->removeFromParent();
    DisplayConverter::destroyPanel(slot.get());
    slot->dispose();
    slot = nullptr;
}
constexpr double EXIT_MARGIN = 5;

double spread(double from, double width) {
    return from + roundHalfUp(width * chance().random());
}

} // namespace

ShowStage::ShowStage(const Object* show, ShowContext& context) : Object(show), _context(context) {}

// The random spot, x from 272 to 762 and y from 315 to 335, lies within the tested bounds. A point
// from here therefore comes back unchanged when it is passed in again.
Point ShowStage::hostArea(Point point) {
    if (point.x > 270 && point.x < 765 && point.y > 310 && point.y < 355)
        return point;
    const double x = spread(272, 490);
    return {x, spread(315, 20)};
}

// The drawn ranges, 218 to 842 and 550 to 610, lie inside the tested ones here too, so a spot once
// chosen stays.
Point ShowStage::landingArea(Point point) {
    if (point.x > 210 && point.x < 850 && point.y > 520 && point.y < 640)
        return point;
    const double x = spread(218, 624);
    return {x, spread(550, 60)};
}

Point ShowStage::eliminationArea() {
    const double x = spread(340, 335);
    return {x, spread(410, 70)};
}

void ShowStage::place(IRasterAvatar& avatar, Point point) {
    avatar.setX(point.x);
    avatar.setY(point.y);
}

std::shared_ptr<IRasterAvatar> ShowStage::avatarOf(std::string_view user) {
    const auto world = screens::world();
    return world ? world->getAvatar(user) : nullptr;
}

std::shared_ptr<IRasterAvatar> ShowStage::ownAvatar() {
    return screens::selfAvatar();
}

// Gives an empty string when there is no user or no id.
std::string ShowStage::ownUser() {
    const auto user = VeskoEngine::i().selfUser();
    return user ? user->id.value_or("") : "";
}

void ShowStage::dim(std::string_view user, double brightness) {
    if (const auto avatar = avatarOf(user))
        avatar->setFilter(ColorMatrixFilter::brightness(brightness));
}

void ShowStage::undim(std::string_view user) {
    if (const auto avatar = avatarOf(user))
        avatar->setFilter({});
}

void ShowStage::dimAllButHost(double brightness) const {
    filterAllButHost(ColorMatrixFilter::brightness(brightness));
}

void ShowStage::undimAllButHost() const {
    filterAllButHost({});
}

// Before the show's record has come, nobody is known to be the host.
void ShowStage::filterAllButHost(const Filter& filter) const {
    const auto world = screens::world();
    if (!world)
        return;
    // If the record has no host name, the name compared is empty, and the filter goes to everyone
    // with a non-empty id.
    const std::string host = _context.party ? _context.party->hostname.value_or("") : "";
    for (const auto& [user, avatar] : world->getUserAvatarList()) {
        if (!_context.party || user != host)
            avatar->setFilter(filter);
    }
}

// The user is marked as out first, whatever happens to the avatar. For the player's own avatar
// with the inventory open, only the lounge spot is stored. Otherwise the avatar is moved and
// darkened at once, if it is in the room.
void ShowStage::eliminate(std::string_view user) {
    _context.eliminatedUsers.emplace(user);
    if (user == ownUser() && _context.inventoryOpen) {
        _context.eliminatedUserPosition = eliminationArea();
        return;
    }
    const auto avatar = avatarOf(user);
    if (!avatar)
        return;
    // A running walk must end before the avatar is placed, or its tween would go on moving it away
    // from the lounge.
    frameClock().removeTweens(avatar.get());
    avatar->stopped();
    place(*avatar, eliminationArea());
    avatar->setFilter(ColorMatrixFilter::brightness(OUT_BRIGHTNESS));
}

// Does nothing unless eliminate has stored a spot. If the own avatar is not there yet, the spot
// stays stored for a later call; once used it is cleared, so the move happens only once.
void ShowStage::applyPendingElimination() const {
    const auto spot = _context.eliminatedUserPosition;
    const auto own = ownAvatar();
    if (!spot || !own)
        return;
    place(*own, *spot);
    own->setFilter(ColorMatrixFilter::brightness(OWN_OUT_BRIGHTNESS));
    _context.eliminatedUserPosition.reset();
}

void ShowStage::setClickAreas(bool enabled) {
    const auto world = screens::world();
    if (!world)
        return;
    for (const auto& [user, avatar] : world->getUserAvatarList())
        avatar->setEnableClickArea(enabled);
}

void ShowStage::setInventoryButton(bool enabled) {
    const auto hud = screens::mainUI();
    if (!hud || !hud->inventoryButton())
        return;
    if (enabled)
        UtilM::enableButton(hud->inventoryButton());
    else
        UtilM::disableButton(hud->inventoryButton());
}

void ShowStage::makeButtons(std::function<void()> onExit, std::function<void(int pose)> onPose) {
    const auto layer = screens::worldLayer();
    _exitButton = DisplayConverter::generateButtonFromSimpleButton(*makeSymbol<vg::Button>("ExitButtonSB"));
    _exitButton->setName("exitShowButton");
    _exitButton->addEventListener(DisplayEvent::TRIGGERED, this, [onExit = std::move(onExit)] { onExit(); });
    // Set against the right edge of a stage 1024 wide: a button 60 wide stands at x = 1024 - 60 -
    // 5 = 959.
    _exitButton->setPosition(1024 - _exitButton->width() - EXIT_MARGIN, EXIT_MARGIN);
    layer->addSprite(_exitButton, IWorldLayer::LAYER_TOP);

    _onPose = std::move(onPose);
    for (int pose = 0; pose < POSES; ++pose) {
        // The symbols are numbered from 1 and the poses from 0: pose 0 uses IconBtn1.
        auto icon = DisplayConverter::generateButtonFromSimpleButton(
            *makeSymbol<vg::Button>("IconBtn" + std::to_string(pose + 1)));
        icon->setName("poseIcon" + std::to_string(pose));
        icon->setPosition(ICON_X[pose], ICON_Y);
        icon->addEventListener(DisplayEvent::TOUCH, this, &ShowStage::onIconTouch);
        // The position in this list is the pose number that onIconTouch reports, so icons must be
        // added in order of pose and not rearranged.
        _poseIcons.push_back(std::move(icon));
    }
    setEnablePoseIcons(false, false);
}

int ShowStage::iconsOfLevel() const {
    const int level = _context.roomLevel;
    // Levels 2 to 5 have 5 to 8 icons; every other level, below or above, has 4.
    return level >= 2 && level <= 5 ? level + 3 : 4;
}

void ShowStage::setEnablePoseIcons(bool visible, bool enabled) {
    const auto layer = screens::worldLayer();
    const int shown = iconsOfLevel();
    for (int pose = 0; pose < static_cast<int>(_poseIcons.size()); ++pose) {
        const auto& icon = _poseIcons[pose];
        // All icons are put on the top layer, those beyond the level too, but these stay hidden
        // and disabled whatever the arguments say.
        if (layer)
            layer->addSprite(icon, IWorldLayer::LAYER_TOP);
        const bool ofLevel = pose < shown;
        icon->setVisible(ofLevel && visible);
        if (enabled && ofLevel)
            UtilM::enableButton(icon);
        else
            UtilM::disableButton(icon);
    }
}

// The shift is added to the present x, so it must be applied once for each set of icons. At level
// 2 the five icons move by 75, the first from 254 to 329; level 5 shows all eight and needs no
// shift.
void ShowStage::shiftPoseIcons() {
    static constexpr std::array<double, 4> SHIFT_BY_LEVEL{100, 75, 50, 25};
    const int level = _context.roomLevel;
    if (level < 1 || level > 4)
        return;
    for (int pose = 0; pose < iconsOfLevel() && pose < static_cast<int>(_poseIcons.size()); ++pose)
        _poseIcons[pose]->setX(_poseIcons[pose]->x() + SHIFT_BY_LEVEL[level - 1]);
}

void ShowStage::onIconTouch(Event& event) {
    const auto* touch = event.data<Touch>();
    const auto* icon = event.currentTargetAs<Button>();
    // Only the start of a touch counts; the moves and the release that follow would otherwise
    // report the same pose again.
    if (!touch || !touch->began() || !icon)
        return;
    // The finger is on the icon, not on the floor: the avatar must not walk.
    event.stopPropagation();
    const auto found = std::ranges::find_if(_poseIcons, [icon](const auto& each) { return each.get() == icon; });
    if (found == _poseIcons.end() || !_onPose)
        return;
    _onPose(static_cast<int>(found - _poseIcons.begin()));
}

void ShowStage::takeDown() {
    destroy(_context.finalHintBoard);
    destroy(_context.finalResultPanel);
    destroy(_context.finalThemePanel);
    // This panel has its own destroy step, which must run while the slot still holds it.
    if (_context.ownScorePanel)
        _context.ownScorePanel->destroy();
    destroy(_context.ownScorePanel);
    destroy(_context.stageTV);
    destroy(_context.themePanel);
    destroy(_context.exitConfirm);
    removeButtons();

    // Gives back what the show took away: the inventory button, the clicks on avatars and their
    // plain colors.
    if (const auto own = ownAvatar())
        own->setEnableClickArea(true);
    setInventoryButton(true);
    setClickAreas(true);
    undimAllButHost();

    if (_context.sounds) {
        _context.sounds->setEnabled(false);
        _context.sounds->stopAll();
        _context.sounds->unloadAll();
    }
    if (_context.timerNotification) {
        // The tweens go before the widget does, so that the clock does not go on animating
        // something that has been taken down.
        frameClock().removeTweens(_context.timerNotification.get());
        _context.timerNotification->removeFromParent(true);
    }
    destroy(_context.statusScreen);
    destroy(_context.scoreBoard);
    destroy(_context.timerNotification);
}

void ShowStage::removeButtons() {
    // The list is emptied before the icons are removed, so nothing that runs during the removal
    // finds an icon that is going.
    for (const auto& icon : std::exchange(_poseIcons, {}))
        icon->removeFromParent(true);
    if (_exitButton)
        _exitButton->removeFromParent(true);
    _exitButton = nullptr;
}

} // namespace vesko
