#pragma once

#include "platform/core/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vesko {

class DisplayObject;
class FashionShowClient;
class IRasterAvatar;
class LorvaneClient;
class PoseHereIndicator;
class PosePoint;
class ShowStage;
class Sprite;
class SpotLight;
struct ShowContext;

/// The posing round: a spot on the catwalk and a pose to strike there on the camera's count, up to four times. A pose
/// is judged when the server echoes the player's emote, and its timing points are sent to the server.
///
/// It also holds the stage lights, which follow the avatars that are lit.
class ShowPosing final : public Object {
public:
    /// The camera's shutter, in the show's set of sounds.
    static constexpr std::string_view SHUTTER = "shuttle";
    /// Where, among the show's widgets, those of the posing are made.
    enum Slot { BEFORE_OWN_SCORE, AFTER_STAGE_TV };

    ShowPosing(const Object* show, ShowContext& context, ShowStage& stage);
    ~ShowPosing() override;

    std::vector<std::function<std::shared_ptr<Sprite>()>> widgetMakers(Slot slot);
    void setUp();
    void placeMarkerOutOfView();
    void listen(LorvaneClient& connection, FashionShowClient& client);

    void onPoseIcon(int pose);
    /// The posing round's time has run out.
    void stopIndication();
    void light(const IRasterAvatar& avatar);
    void unlight(const IRasterAvatar& avatar);
    void removeAllLights();
    /// Takes the result label off the player's avatar.
    void takeLabelOff();
    void tearDown();

private:
    void onStartPosePhase();
    void onPoseNow();
    void onUserEmoticon(const std::string& user, const std::string& emote);
    void onFailedToPose();
    void showWrong(std::string text);
    void showLabel(const std::shared_ptr<Sprite>& label);

    ShowContext& _context;
    ShowStage& _stage;
    std::shared_ptr<PoseHereIndicator> _marker;
    std::shared_ptr<PosePoint> _posePoint;
    std::shared_ptr<SpotLight> _lights;
    std::shared_ptr<Sprite> _lastLabel;
};

} // namespace vesko
