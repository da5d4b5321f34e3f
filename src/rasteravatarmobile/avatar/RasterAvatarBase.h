#pragma once

#include "platform/core/Geometry.h"
#include "platform/gpu/Filter.h"
#include "shell/IPlayerAvatar.h"

#include <optional>
#include <string>
#include <vector>

namespace vesko {

/// The values that an avatar merely keeps. Writing one changes nothing on screen by itself.
class RasterAvatarBase : public IPlayerAvatar {
public:
    /// The user id, once the avatar is assembled.
    const std::string& name() const { return _name; }
    void setName(std::string_view name) { _name = name; }
    const std::string& gender() const { return _gender; }
    void setGender(std::string_view gender) { _gender = gender; }
    /// The stem of the names of a refit's hidden avatars.
    const std::string& id() const { return _id; }
    void setId(std::string_view id) { _id = id; }

    /// False until the avatar is assembled, while its outfit changes, and after teardown. Most operations do nothing
    /// meanwhile.
    bool loaded() const { return _loaded; }
    void setLoaded(bool loaded) { _loaded = loaded; }
    /// The player's own avatar, or a copy of it. `destroyReal` leaves it alone: it ends with its last holder.
    bool isSelf() const { return _isSelf; }
    void setIsSelf(bool isSelf) { _isSelf = isSelf; }

    /// The size of the main bitmap.
    double width() const { return _size.x; }
    double height() const { return _size.y; }
    void setSize(double width, double height) { _size = {width, height}; }
    /// The main bitmap's rectangle, from the feet.
    const Rect& safeArea() const { return _safeArea; }
    void setSafeArea(const Rect& area) { _safeArea = area; }
    /// -1 marks an upside-down avatar.
    double scaleY() const { return _scaleY; }
    void setScaleY(double scale) { _scaleY = scale; }

    /// The walking speed factor of the items worn.
    double speed() const { return _speed; }
    void setSpeed(double factor) { _speed = factor; }
    /// The last side given to `flip`, and whether that mirrored the picture.
    int flipSide() const { return _flipSide; }
    void setFlipSide(int side) { _flipSide = side; }
    bool isFlip() const { return _isFlip; }
    void setIsFlip(bool mirrored) { _isFlip = mirrored; }

    /// Read by the avatar.
    bool motionEnabled = true;
    bool animationIntercept = false;
    bool previewMode = false;
    /// In radians: the direction in which the hyper-mode ghost trails.
    double angle = 0;

    /// Kept for callers; the avatar reads none of these.
    double pX = 0;
    double pY = 0;
    int xPos = 0;
    int yPos = 0;
    double acceleration = 0;
    double moveSpeedX = 0;
    double moveSpeedY = 0;
    double moveCount = 0;
    int totalItems = 0;
    bool enableClick = true;
    bool isClone = false;
    std::vector<Filter> filters;
    Weak<Object> caller;

private:
    std::string _name;
    std::string _gender;
    std::string _id;
    bool _loaded = false;
    bool _isSelf = false;
    Point _size;
    Rect _safeArea;
    double _scaleY = 1;
    double _speed = 1;
    int _flipSide = 0;
    bool _isFlip = false;
};

} // namespace vesko
