/*
 * Runs a player's posing: a marker is given a list of spots, and the server's echo of the player's
 * emote is compared with the marker's pose and place to show stars or a failure label over the
 * avatar. The widget makers must run before setUp, which uses the marker, and the start of the
 * posing phase gives the marker its avatar and spots before a pose event advances it. Who may
 * pose, and when, is read from the shared ShowContext, which ShowFlow also writes.
 */
#include "module/fashionshow/ShowPosing.h"

#include "client/fashionshow/FashionShowClient.h"
#include "client/net/LorvaneClient.h"
#include "common/EventType.h"
#include "common/util/Util.h"
#include "module/Screens.h"
#include "module/fashionshow/FashionShowConfiguration.h"
#include "module/fashionshow/PoseHereIndicator.h"
#include "module/fashionshow/PosePoint.h"
#include "module/fashionshow/ShowContext.h"
#include "module/fashionshow/ShowStage.h"
#include "module/fashionshow/SpotLight.h"
#include "module/fashionshow/WrongPose.h"
#include "module/fashionshow/ui/UserScoreBoard.h"
#include "module/ui/MainUI.h"
#include "module/world/WorldLayer.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Number.h"
#include "platform/core/Tween.h"
#include "platform/gpu/TextField.h"
#include "rasteravatarmobile/IRasterAvatar.h"
#include "shell/IWorldLayer.h"
#include "shell/VeskoEngine.h"

namespace vesko {

namespace {

constexpr int POSE_SPOTS = 4;
/// The marker waits off the stage until the first pose.
constexpr Point MARKER_AWAY{-512, 384};
constexpr std::string_view LABEL_NAME = "userPosePointIndicator";

// Returns the sprite even when there is no world layer to add it to.
std::shared_ptr<Sprite> topLayerAdd(const std::shared_ptr<Sprite>& sprite) {
    if (const auto layer = screens::worldLayer())
        layer->addSprite(sprite, IWorldLayer::LAYER_TOP);
    return sprite;
}

} // namespace

ShowPosing::ShowPosing(const Object* show, ShowContext& context, ShowStage& stage)
    : Object(show), _context(context), _stage(stage) {}

ShowPosing::~ShowPosing() = default;

// Each maker stores its widget in this object as it returns it, so _marker, _lights and _posePoint
// stay null until the caller has run the makers.
std::vector<std::function<std::shared_ptr<Sprite>()>> ShowPosing::widgetMakers(Slot slot) {
    if (slot == BEFORE_OWN_SCORE)
        return {[this] { return _marker = std::make_shared<PoseHereIndicator>(); }};
    return {[this] { return _lights = std::make_shared<SpotLight>(); },
            [this] { return _posePoint = std::make_shared<PosePoint>(); }};
}

void ShowPosing::setUp() {
    _marker->setName("poseMarker");
    _marker->setSoundManager(_context.sounds);
    _marker->setFailCallBack([this] { onFailedToPose(); });
    _marker->addEventListener(EventType::POSE_ENABLED, this, [this] {
        // Only while posing, and only for one who plays: icons put away when the posing time ran out stay away.
        if (_context.plays(ShowStage::ownUser()) && _context.gameState == FashionShowState::USERS_POSING)
            _stage.setEnablePoseIcons(true, true);
    });
}

void ShowPosing::placeMarkerOutOfView() {
    _marker->setPosition(MARKER_AWAY.x, MARKER_AWAY.y);
    topLayerAdd(_marker);
}

void ShowPosing::listen(LorvaneClient& connection, FashionShowClient& client) {
    connection.addListener(ClientEvent::ROOM_USER_EMOTICON, this, &ShowPosing::onUserEmoticon);
    client.addListener(FashionShowServerEvent::START_POSING_PHASE, this, [this](int) { onStartPosePhase(); });
    client.addListener(FashionShowServerEvent::POSE_NOW, this, [this](int) { onPoseNow(); });
}

void ShowPosing::onStartPosePhase() {
    const std::string own = ShowStage::ownUser();
    if (!_context.plays(own))
        return;
    // The POSE_ENABLED handler from setUp checks this state, so it must be set before the marker
    // starts.
    _context.gameState = FashionShowState::USERS_POSING;
    if (const auto status = _context.scoreBoard->statusText())
        status->setText("Overall Score List");
    // Old lights go and all but the host are dimmed first; undim and light then pick out the
    // player's own avatar. In the other order the dimming would cover it again.
    removeAllLights();
    _stage.dimAllButHost(ShowStage::WAITING_BRIGHTNESS);
    ShowStage::undim(own);
    const auto avatar = ShowStage::ownAvatar();
    if (avatar)
        light(*avatar);
    _stage.setEnablePoseIcons(true, false);
    // Brought back by ShowFlow::onRoundTimer when the posing time has run out.
    if (const auto hud = screens::mainUI())
        hud->setVisible(false);

    // Shuffled, so the marker gets its spots in no fixed order.
    auto spots = SpotLight::getWalkPathList(POSE_SPOTS);
    Util::shuffle(spots);
    _marker->setTargetObject(avatar);
    _marker->start(std::move(spots));
}

void ShowPosing::onPoseNow() {
    if (!_context.plays(ShowStage::ownUser()))
        return;
    topLayerAdd(_marker);
    _marker->nextPose(_context.roomLevel + 3);
}

void ShowPosing::onPoseIcon(int pose) {
    VeskoEngine::i().animateUser(pose);
    // Lowers the second flag again after a pose; the marker's next POSE_ENABLED raises it.
    _stage.setEnablePoseIcons(true, false);
}

// The pose is judged by the server's echo, so that the time it took to travel is part of the error.
void ShowPosing::onUserEmoticon(const std::string& user, const std::string& emote) {
    const auto own = ShowStage::ownAvatar();
    if (user != ShowStage::ownUser() || !_marker->poseActive() || !own)
        return;
    // Cleared at once, so a second echo for the same pose is turned away by the check above.
    _marker->setPoseActive(false);
    takeLabelOff();

    // Straight-line distance to the marker: 30 across and 40 down make 50. A distance equal to the
    // limit still counts as there.
    const double distance = Point{own->x() - _marker->x(), own->y() - _marker->y()}.length();
    const bool there = distance <= FashionShowConfiguration::MAX_VALID_POSITION_TO_AVATAR;
    _marker->setScoreCaptured(true);

    // The pose is tested before the place, so the text for missing both is chosen here. Either
    // miss returns before the score request at the end.
    if (toInt(emote) != _marker->pose()) {
        showWrong(there ? "Wrong Pose" : "WRONG POSE/LOCATION!");
        return;
    }
    if (!there) {
        showWrong("Too Far!");
        return;
    }
    _marker->captureScore();
    // The pose point is reused, and the tween in showLabel fades it to 0, so its alpha is restored
    // before it is shown again.
    _posePoint->setAlpha(1);
    _posePoint->setPosePoints(_marker->starRating());
    if (const auto label = _posePoint->label())
        label->setText(FashionShowConfiguration::getTimeDeltaComment(_marker->timeDelta()));
    showLabel(_posePoint);
    _context.client->requestFashionShowPoseMade(_marker->timingScore());
}

void ShowPosing::onFailedToPose() {
    // Once the show is shut down, a pose that runs out of time neither shows a label nor sends a
    // score.
    if (_context.shutDown)
        return;
    takeLabelOff();
    showWrong("FAILED TO POSE ON TIME!");
    _context.client->requestFashionShowPoseMade(0);
}

void ShowPosing::showWrong(std::string text) {
    auto label = std::make_shared<WrongPose>();
    if (const auto field = label->label())
        field->setText(std::move(text));
    showLabel(label);
}

// Hangs the label hidden on the avatar, shows it after the visibility delay, holds it for the
// second delay, then fades and moves it until it is removed. Without an own avatar nothing is
// added and _lastLabel is unchanged.
void ShowPosing::showLabel(const std::shared_ptr<Sprite>& label) {
    const auto own = ShowStage::ownAvatar();
    if (!own || !own->avatar())
        return;
    using Config = FashionShowConfiguration;
    label->setName(std::string(LABEL_NAME));
    label->setPosition(0, Config::USER_POSE_POINT_Y_OFFSET);
    label->setVisible(false);
    own->avatar()->addChild(label);
    _lastLabel = label;

    frameClock().removeTweens(label.get());
    // Held weakly, so the pending call does not keep a dropped label alive and does nothing once
    // it is gone.
    frameClock().delayCall(this, Config::USER_POSE_POINT_VISIBILITY_DELAY_SECONDS, [label = Weak<Sprite>(label)] {
        if (const auto shown = label.lock())
            shown->setVisible(true);
    });
    frameClock()
        .tween(this, label.get(), Config::USER_POSE_POINT_TWEEN_SECONDS)
        .delay(Config::USER_POSE_POINT_VISIBILITY_DELAY_SECONDS + Config::USER_POSE_POINT_DELAY_SECONDS)
        .alpha(0)
        .y(Config::USER_POSE_POINT_Y_OFFSET + Config::USER_POSE_POINT_Y_TWEEN_AMOUNT)
        .onComplete([label = Weak<Sprite>(label)] {
            if (const auto done = label.lock())
                done->removeFromParent();
        });
}

void ShowPosing::takeLabelOff() {
    if (!_lastLabel)
        return;
    frameClock().removeTweens(_lastLabel.get());
    // The flag is true for a WrongPose, which is made anew each time, and false for the pose
    // point, which is kept for the next pose.
    _lastLabel->removeFromParent(_lastLabel != _posePoint);
    _lastLabel = nullptr;
}

void ShowPosing::stopIndication() {
    if (_marker)
        _marker->stopIndication();
    removeAllLights();
}

void ShowPosing::light(const IRasterAvatar& avatar) {
    if (_lights)
        _lights->addSpotLight(avatar.avatar());
}

void ShowPosing::unlight(const IRasterAvatar& avatar) {
    if (_lights)
        _lights->removeSpotLight(avatar.avatar());
}

void ShowPosing::removeAllLights() {
    if (_lights)
        _lights->removeAllSpotLight();
}

void ShowPosing::tearDown() {
    if (_lights) {
        _lights->dispose();
        _lights->shutDown();
        _lights->removeFromParent();
        // Dropped here, so later calls to light, unlight or removeAllLights find nothing and
        // return.
        _lights = nullptr;
    }
    if (_marker) {
        _marker->stopPose();
        _marker->removeFromParent(true);
    }
    takeLabelOff();
    if (_posePoint) {
        frameClock().removeTweens(_posePoint.get());
        _posePoint->removeFromParent(true);
    }
}

} // namespace vesko
