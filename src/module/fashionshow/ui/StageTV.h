#pragma once

#include "platform/gpu/Sprite.h"

namespace vesko {

class IRasterAvatar;

/// The screen above the judge's platform. It shows one panel at a time and, above the panel, at most one avatar.
///
/// The panels are not its own: their makers keep them between showings. Disposing the screen disposes what it
/// shows at that moment.
class StageTV final : public Sprite {
public:
    /// Announces itself with `SPRITE_GENERATED` a moment later, like the widgets that are built from layouts.
    StageTV();

    /// Takes the panel and the avatar shown so far off the screen, and shows `panel` from the corner.
    void setDisplay(const std::shared_ptr<DisplayObject>& panel);
    /// Shows the avatar's sprite above the panel, in place of the avatar shown so far. `covered`, a part of the
    /// panel that the avatar would stand on, is hidden for as long as the avatar is shown.
    void setAvatar(const IRasterAvatar& avatar, const std::shared_ptr<DisplayObject>& covered = nullptr);
    /// Takes the avatar off the screen and leaves the panel.
    void removeAvatar();

private:
    std::shared_ptr<DisplayObject> _panel;
    std::shared_ptr<DisplayObject> _avatar;
    std::shared_ptr<DisplayObject> _covered;
};

} // namespace vesko
