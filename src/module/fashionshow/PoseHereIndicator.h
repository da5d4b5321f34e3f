#pragma once

#include "platform/core/Geometry.h"
#include "platform/gpu/Sprite.h"

#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace vesko {

class IPlayerAvatar;
class SoundManager;
class TextField;

/// The pose target of the posing game: a mark on the stage floor, the pose to strike there, and a count of 3, 2, 1 to
/// the camera's flash. Its origin is the spot where the avatar must stand.
///
/// A pose is judged by whoever hears the player's emote come back (`captureScore`); a pose that has not been judged
/// 1.5 s after the flash calls `failCallBack`. It signals `POSE_ENABLED` on itself at the first tick of each count.
class PoseHereIndicator final : public Sprite {
public:
    static constexpr int POSE_WAVE = 0;
    static constexpr int POSE_CRY = 1;
    static constexpr int POSE_JUMP = 2;
    static constexpr int POSE_WINK = 3;
    static constexpr int POSE_BLUSH = 4;
    static constexpr int POSE_SURPRISED = 5;
    static constexpr int POSE_EXCITED = 6;
    static constexpr int POSE_EMBARASSED = 7;
    static constexpr int POSE_COUNT = 8;

    struct PoseLook {
        std::string_view icon;
        std::string_view text;
        std::string_view type;
    };
    /// By pose number. The icon and the type keep the art's spelling.
    static constexpr std::array<PoseLook, POSE_COUNT> POSE_MAPPING{{
        {"waveIcon", "1. Wave", "USER_WAVE"},
        {"cryIcon", "2. Cry", "USER_CRY"},
        {"jumpIcon", "3. Jump", "USER_JUMP"},
        {"winkIcon", "4. Wink", "USER_WINK"},
        {"blushIcon", "5. Blush", "USER_BLUSH"},
        {"surprisedIcon", "6. Surprised", "USER_SURPRISED"},
        {"excitedIcon", "7. Excited", "USER_EXCITED"},
        {"embarassedIcon", "8. Embarrassed", "USER_EMBARASSED"},
    }};
    /// The flash time before the first tick of a pose.
    static constexpr std::int64_t NO_FLASH = -10000;

    /// Builds the art; `SPRITE_GENERATED` follows on the target.
    PoseHereIndicator();

    /// A new random order of the eight poses, and the floor spots of the poses to come.
    void start(std::vector<Point> points);
    /// The next pose, at the next spot, chosen among the poses below `limit`. Nothing once the spots are used up.
    void nextPose(int limit = -1);
    /// Judges the current pose by the time that has passed since the flash.
    void captureScore();
    /// Calls the fail callback unless the pose has been judged.
    void onFailCallBack();
    /// Ends the posing phase: hidden, and nothing more until the next `start`. A count under way goes on.
    void stopIndication();
    /// Hidden and idle, for good: when the show is left. The spots stay, but no count, flash or fail check follows.
    void stopPose();

    int pose() const { return _pose; }
    /// Shows that pose's icon and words; a number outside 0 to 7 hides every icon and leaves the words.
    void setPose(int pose);
    std::string_view poseType() const;

    bool poseActive() const { return _poseActive; }
    void setPoseActive(bool active) { _poseActive = active; }
    bool scoreCaptured() const { return _scoreCaptured; }
    void setScoreCaptured(bool captured) { _scoreCaptured = captured; }
    /// The avatar whose distance from the spot colours the count. Held weakly.
    IPlayerAvatar* targetObject() const;
    void setTargetObject(const std::shared_ptr<IPlayerAvatar>& target);
    void setFailCallBack(std::function<void()> callback) { _failCallBack = std::move(callback); }
    /// On the millisecond clock.
    std::int64_t flashTime() const { return _flashTime; }
    void setFlashTime(std::int64_t time) { _flashTime = time; }
    /// The set that plays the camera's "shuttle". Held weakly.
    void setSoundManager(const std::shared_ptr<SoundManager>& sounds);

    /// Of the pose judged last: the signed error from the flash in ms (negative when early), its points and stars.
    int timeDelta() const { return _timeDelta; }
    int timingScore() const;
    int starRating() const { return _starRating; }
    double locationScore() const { return _locationScore; }

    const std::vector<int>& poseTypeList() const { return _poseTypeList; }
    void setPoseTypeList(std::vector<int> list) { _poseTypeList = std::move(list); }
    int timer() const { return _time; }
    void setTimer(int time) { _time = time; }

    /// The pose numbers in the order drawn from; empty before `start` and after `stopIndication`.
    const std::vector<int>& poseList() const { return _poseList; }
    /// The spots still to come.
    const std::vector<Point>& walkPathList() const { return _walkPathList; }

private:
    void onCountDownTick();
    void flash();
    void colourCount(double seconds);
    void stopTweens();
    std::shared_ptr<DisplayObject> part(std::string_view name) const;
    std::shared_ptr<TextField> countText() const;

    std::vector<int> _poseTypeList;
    int _time = 0;
    int _pose = 0;
    bool _poseActive = false;
    std::vector<int> _poseList;
    int _currentCountDownAmount = 0;
    std::vector<Point> _walkPathList;
    std::int64_t _flashTime = NO_FLASH;
    Weak<IPlayerAvatar> _targetObject;
    double _locationScore = 0;
    double _timingScore = 0;
    double _totalScore = 0;
    Weak<SoundManager> _soundManager;
    bool _scoreCaptured = false;
    std::function<void()> _failCallBack;
    int _timeDelta = 0;
    int _starRating = 0;
    /// The pose panel's place between its bounces, once known.
    std::optional<Point> _panelRest;
    Scope _countDown{this};
    Scope _failCheck{this};
};

} // namespace vesko
