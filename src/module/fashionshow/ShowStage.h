#pragma once

#include "platform/core/Event.h"
#include "platform/core/Geometry.h"
#include "platform/core/Object.h"
#include "platform/gpu/Filter.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace vesko {

class Button;
class IRasterAvatar;
class Sprite;
struct ShowContext;

/// The show room's floor and its avatars: where the host, the players and those who are out stand, who is dimmed,
/// and the buttons that lie over the stage (the exit and the eight poses).
class ShowStage final : public Object {
public:
    static constexpr int POSES = 8;
    /// Brightness of a player who is out, of everybody but the host while the host chooses or judges, and of the
    /// player who went out while dressing up.
    static constexpr double OUT_BRIGHTNESS = 0.5;
    static constexpr double WAITING_BRIGHTNESS = -0.15;
    static constexpr double OWN_OUT_BRIGHTNESS = -0.25;

    ShowStage(const Object* show, ShowContext& context);

    /// A spot on the judge's platform: the point itself when it lies there already.
    static Point hostArea(Point point);
    /// A spot on the catwalk: the point itself when it lies there already.
    static Point landingArea(Point point);
    /// A new spot in the lounge of those who are out.
    static Point eliminationArea();
    static void place(IRasterAvatar& avatar, Point point);

    static std::shared_ptr<IRasterAvatar> avatarOf(std::string_view user);
    static std::shared_ptr<IRasterAvatar> ownAvatar();
    static std::string ownUser();

    /// A brightness filter on that player's avatar in the room; no avatar, no filter.
    static void dim(std::string_view user, double brightness);
    static void undim(std::string_view user);
    /// Every avatar but the host's, the player's own included.
    void dimAllButHost(double brightness) const;
    void undimAllButHost() const;
    static void setClickAreas(bool enabled);
    /// The player went out while dressing up: now that the inventory is closed, off to the lounge.
    void applyPendingElimination() const;
    /// Marks the user as out and, unless the player is still dressing up, moves the avatar to the lounge.
    void eliminate(std::string_view user);
    static void setInventoryButton(bool enabled);

    /// Makes the exit button and the pose icons, hidden and disabled.
    void makeButtons(std::function<void()> onExit, std::function<void(int pose)> onPose);
    /// The icons of the show's level take the visibility; enabled only with `enabled`, and all disabled without it.
    void setEnablePoseIcons(bool visible, bool enabled);
    /// Moves the icons of the level to the right, so that the row stands in the middle.
    void shiftPoseIcons();
    void removeButtons();
    /// Takes every panel of the show down, the buttons and the sounds with them, and gives the room its controls back.
    void takeDown();

private:
    void filterAllButHost(const Filter& filter) const;
    int iconsOfLevel() const;
    void onIconTouch(Event& event);

    ShowContext& _context;
    std::shared_ptr<Button> _exitButton;
    std::vector<std::shared_ptr<Button>> _poseIcons;
    std::function<void(int)> _onPose;
};

} // namespace vesko
