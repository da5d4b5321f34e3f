/*
 * Runs the posing game's target one pose at a time. `start` fills the pose order and the spots;
 * each `nextPose` takes a spot, draws a pose and schedules the count, whose ticks set the expected
 * flash time and end in `flash`. `captureScore` measures the clock against that time, and if it is
 * not called, the check started by the flash reports a miss. Pending work hangs on two scopes,
 * `_countDown` for the count and the flash and `_failCheck` for the miss, so that one can be
 * cancelled without the other.
 */
#include "module/fashionshow/PoseHereIndicator.h"

#include "common/EventType.h"
#include "common/time/TaskScheduler.h"
#include "common/time/TweenTemplate.h"
#include "common/util/Util.h"
#include "module/fashionshow/FashionShowConfiguration.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Number.h"
#include "platform/core/Timers.h"
#include "platform/gpu/TextField.h"
#include "shell/BuildPanel.h"
#include "shell/IPlayerAvatar.h"
#include "shell/sound/SoundManager.h"

#include <algorithm>
#include <cstdlib>

namespace vesko {
namespace {

using Config = FashionShowConfiguration;

constexpr std::string_view LOCATION_DOT = "poseHereLocationDot";
constexpr std::string_view POSE_PANEL = "poseHerePanel";
constexpr std::string_view POSE_TEXT = "poseTypeIndicator";
constexpr std::string_view POSE_TIMER = "poseTimer";
constexpr std::string_view COUNT_TEXT = "timer";
constexpr std::string_view CAMERA_FLASH = "cameraFlash";

constexpr std::string_view SHUTTER_SOUND = "shuttle";
// One tick more than the amount, because zero has a tick of its own: an amount of 3 gives 3, 2, 1
// and 0, and the flash goes off at 0.
constexpr int COUNT_DOWN_TICKS = Config::POSE_HERE_COUNT_DOWN_AMOUNT + 1;
constexpr int COUNT_DOWN_PERIOD = 1000;
/// The count starts when the bounce is over, cut to whole milliseconds as the scheduler takes it.
const int COUNT_DOWN_DELAY =
    toInt(Config::POSE_HERE_INDICATOR_BOUNCE_COUNT * Config::POSE_HERE_INDICATOR_BOUNCE_PERIOD * 1000);
constexpr double FLASH_GROWTH = 3;
/// The flash has its size back when it has long faded.
constexpr double FLASH_RESTORE_DELAY = 0.3;
constexpr std::uint32_t ON_THE_SPOT_COLOR = 0x00FF00;
constexpr std::uint32_t OFF_THE_SPOT_COLOR = 0xFF0000;

void setAlphaOf(const std::shared_ptr<DisplayObject>& object, double alpha) {
    if (object)
        object->setAlpha(alpha);
}

} // namespace

PoseHereIndicator::PoseHereIndicator() {
    buildPanel("PoseHereIndicatorMC", *this);
    setTouchable(false);
}

// Has to run before `nextPose`, which does nothing while either list is empty. Spots left from an
// earlier phase are replaced, not added to.
void PoseHereIndicator::start(std::vector<Point> points) {
    std::vector<int> poses;
    for (int pose = 0; pose < POSE_COUNT; ++pose)
        poses.push_back(pose);
    _poseList = Util::randomize(std::move(poses));
    Util::shuffle(_poseList);
    _walkPathList = std::move(points);
}

void PoseHereIndicator::nextPose(int limit) {
    if (_poseList.empty() || _walkPathList.empty())
        return;
    // Must come before the flag below is reset. A check left from the previous pose would find
    // `_scoreCaptured` false and report a miss for the new one.
    _failCheck.cancelPending();

    _scoreCaptured = false;
    _poseActive = true;
    _flashTime = NO_FLASH;

    const Point spot = _walkPathList.front();
    _walkPathList.erase(_walkPathList.begin());
    setPosition(spot.x, spot.y);

    // The draw repeats until a number falls below the limit, so without this test it might never
    // end. A limit of 3 allows 0, 1 and 2; the default of -1 allows none and leaves `POSE_CRY`.
    // Drawn poses stay in the list, so one can come up twice in a row.
    const bool anyBelow = std::ranges::any_of(_poseList, [limit](int pose) { return pose < limit; });
    int chosen = POSE_CRY;
    if (anyBelow) {
        do {
            chosen = _poseList[chance().below(static_cast<int>(_poseList.size()))];
        } while (chosen >= limit);
    }
    setPose(chosen);

    setAlpha(1);
    setAlphaOf(part(CAMERA_FLASH), 0);
    setAlphaOf(part(LOCATION_DOT), 1);
    setAlphaOf(part(POSE_TIMER), 0);
    if (const auto panel = part(POSE_PANEL)) {
        panel->setAlpha(1);
        frameClock().removeTweens(panel.get());
        // A bounce that is cut off can leave the panel out of place. Its rest position is
        // therefore read once, before the first bounce, and restored for each pose.
        if (!_panelRest)
            _panelRest = panel->position();
        panel->setPosition(_panelRest->x, _panelRest->y);
        TweenTemplate::bounce(*panel, Config::POSE_HERE_INDICATOR_BOUNCE_COUNT,
                              Config::POSE_HERE_INDICATOR_BOUNCE_PERIOD, 0,
                              toInt(Config::POSE_HERE_INDICATOR_BOUNCE_AMOUNT));
    }

    TaskScheduler::schedule(
        &_countDown, [this] { onCountDownTick(); }, COUNT_DOWN_DELAY, COUNT_DOWN_PERIOD, COUNT_DOWN_TICKS);
    _currentCountDownAmount = Config::POSE_HERE_COUNT_DOWN_AMOUNT;
    frameClock().addPerFrame(this, &PoseHereIndicator::colourCount);
}

void PoseHereIndicator::onCountDownTick() {
    const int count = _currentCountDownAmount;
    if (count == Config::POSE_HERE_COUNT_DOWN_AMOUNT)
        dispatchEvent(EventType::POSE_ENABLED);
    // Each tick works out the flash time afresh, so a late tick moves it along. With the clock at
    // 10000 and a count of 3 the flash is expected at 13000; at 0 it is the present moment.
    _flashTime = timers().now() + std::int64_t{count} * 1000;
    if (count >= 0) {
        setAlphaOf(part(POSE_TIMER), 1);
        if (const auto text = countText())
            text->setText(std::to_string(count));
        setAlphaOf(part(POSE_PANEL), 0);
        setAlphaOf(part(LOCATION_DOT), 0);
    }
    if (count == 0)
        flash();
    // Ends at -1 after the tick for 0, which is how `stopIndication` knows that the flash has
    // gone.
    --_currentCountDownAmount;
}

void PoseHereIndicator::flash() {
    if (const auto sounds = _soundManager.lock())
        sounds->play(SHUTTER_SOUND);
    setAlphaOf(part(POSE_TIMER), 0);
    if (const auto light = part(CAMERA_FLASH)) {
        light->setAlpha(1);
        // Read before the tween starts, as these are the sizes to go back to. A light of 40 by 30
        // grows to 120 by 90, and without the restore the next flash would start from there.
        const double width = light->width();
        const double height = light->height();
        frameClock()
            .tween(&_countDown, light, Config::CAMERA_SHUTTLE_SPEED)
            .alpha(0)
            .width(width * FLASH_GROWTH)
            .height(height * FLASH_GROWTH);
        frameClock().delayCall(&_countDown, FLASH_RESTORE_DELAY, [light, width, height] {
            light->setWidth(width);
            light->setHeight(height);
        });
    }
    frameClock().removePerFrame(this, &PoseHereIndicator::colourCount);
    // Kept off the count's scope, so that `stopIndication` leaves it running while `nextPose` and
    // `stopPose` cancel it. The tolerance is in milliseconds and the clock takes seconds: 1500
    // becomes 1.5.
    frameClock().delayCall(&_failCheck, Config::POSE_FAILED_TIME_TOLERANCE / 1000.0, [this] { onFailCallBack(); });
}

void PoseHereIndicator::colourCount(double) {
    const auto target = _targetObject.lock();
    const auto text = countText();
    if (!target || !text)
        return;
    // The avatar's place and the mark's are compared directly, so both must be in the same
    // coordinates. A distance equal to the limit still counts as on the spot. The result only
    // colours the number; `captureScore` does not use it.
    const double distance = (Point{target->x(), target->y()} - position()).length();
    text->setColor(distance <= Config::MAX_VALID_POSITION_TO_AVATAR ? ON_THE_SPOT_COLOR : OFF_THE_SPOT_COLOR);
}

// Early and late count alike, as points and stars come from the size of the error. With the flash
// due at 13000, a pose judged at 12800 has a delta of -200 and an error of 200. Setting the flag
// first also keeps the pending check from reporting a miss.
void PoseHereIndicator::captureScore() {
    _scoreCaptured = true;
    _timeDelta = static_cast<int>(timers().now() - _flashTime);
    const int error = std::abs(_timeDelta);
    _totalScore = error;
    _timingScore = Config::getTimingScore(error);
    _starRating = Config::getStarRating(error);
}

void PoseHereIndicator::onFailCallBack() {
    if (_failCallBack && !_scoreCaptured)
        _failCallBack();
}

void PoseHereIndicator::stopIndication() {
    stopTweens();
    setAlpha(0);
    // With both lists empty, a later `nextPose` returns at once.
    _poseList.clear();
    _walkPathList.clear();
    _poseActive = false;
    // A count still running when the posing time is over goes no further: it would enable the icons again after
    // they were put away. A flash that has gone keeps its failure check, so that a missed pose still counts 0.
    if (_currentCountDownAmount >= 0) {
        frameClock().removePerFrame(this, &PoseHereIndicator::colourCount);
        _countDown.cancelPending();
    }
}

void PoseHereIndicator::stopPose() {
    stopTweens();
    setAlpha(0);
    _poseActive = false;
    frameClock().removePerFrame(this, &PoseHereIndicator::colourCount);
    // Nothing may come of a pose after the show has been left: no shutter, no flash and no failure.
    _countDown.cancelPending();
    _failCheck.cancelPending();
}

void PoseHereIndicator::stopTweens() {
    frameClock().removeTweens(this);
    if (const auto panel = part(POSE_PANEL))
        frameClock().removeTweens(panel.get());
}

void PoseHereIndicator::setPose(int pose) {
    // Stored before the panel is looked up, so that `poseType` is right even if the art has no
    // panel.
    _pose = pose;
    const auto panel = std::dynamic_pointer_cast<Sprite>(part(POSE_PANEL));
    if (!panel)
        return;
    for (int each = 0; each < POSE_COUNT; ++each)
        setAlphaOf(panel->childByName(POSE_MAPPING[each].icon), each == pose ? 1 : 0);
    if (pose < 0 || pose >= POSE_COUNT)
        return;
    if (const auto text = panel->childAs<TextField>(POSE_TEXT))
        text->setText(std::string(POSE_MAPPING[pose].text));
}

std::string_view PoseHereIndicator::poseType() const {
    return _pose >= 0 && _pose < POSE_COUNT ? POSE_MAPPING[_pose].type : std::string_view();
}

IPlayerAvatar* PoseHereIndicator::targetObject() const {
    // The bare pointer does not keep the avatar alive, so it is for immediate use and not for
    // storing.
    return _targetObject.get();
}

void PoseHereIndicator::setTargetObject(const std::shared_ptr<IPlayerAvatar>& target) {
    _targetObject = target;
}

void PoseHereIndicator::setSoundManager(const std::shared_ptr<SoundManager>& sounds) {
    _soundManager = sounds;
}

int PoseHereIndicator::timingScore() const {
    // The score is kept with its fraction and rounded only here, so 7.5 reads as 8.
    return toInt(roundHalfUp(_timingScore));
}

// Looked up by name at each use; art without the part gives null, which the callers check.
std::shared_ptr<DisplayObject> PoseHereIndicator::part(std::string_view name) const {
    return childByName(name);
}

std::shared_ptr<TextField> PoseHereIndicator::countText() const {
    const auto bubble = std::dynamic_pointer_cast<Sprite>(part(POSE_TIMER));
    return bubble ? bubble->childAs<TextField>(COUNT_TEXT) : nullptr;
}

} // namespace vesko
