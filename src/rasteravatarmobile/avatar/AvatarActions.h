#pragma once

#include <string>
#include <string_view>

namespace vesko {

class RasterAvatar;

/// Decides which walks, emotes and costume sets an avatar starts. Their timing is the animator's.
class AvatarActions {
public:
    explicit AvatarActions(RasterAvatar& avatar) : _avatar(avatar) {}

    bool isMoving() const { return _moving; }
    /// A motion started here is running.
    bool playing() const { return _playing; }
    const std::string& currentMotion() const { return _currentMotion; }
    /// While on, every emote plays the costume's next set. Setting it goes back to the first.
    bool circuling() const { return _circuling; }
    void setCirculing(bool on);

    void moveStarted();
    void stopped();
    void animate(int emote, bool force);
    void startMotion(std::string_view name);
    void motionFinished();

private:
    bool wearsFullCostume() const;
    void announceMotion();
    void startNextSet(std::string_view askedFor);

    RasterAvatar& _avatar;
    bool _moving = false;
    bool _playing = false;
    std::string _currentMotion;
    bool _circuling = false;
    int _setIndex = 0;
};

} // namespace vesko
