#pragma once

#include "platform/bitmap/Bitmap.h"
#include "platform/vg/Clip.h"

#include <memory>

namespace vesko {

/// A flat screen of the vector art: it shows one object in its "content" and, beside that object, one more, such as
/// a snapshot of an avatar.
class FlatPanelDisplay final : public vg::Clip {
public:
    static constexpr int SNAPSHOT_WIDTH = 144;
    static constexpr int SNAPSHOT_HEIGHT = 178;

    FlatPanelDisplay();

    /// Takes the object shown so far out, drops the one beside it, and shows `object` from the corner of "content".
    void setDisplay(std::shared_ptr<vg::DisplayObject> object);
    /// Replaces the object beside the shown one; it goes beneath everything of the shown object, which must be a
    /// container. Without a shown object nothing is added.
    void setSubDisplay(std::shared_ptr<vg::DisplayObject> object);
    void clearSubDisplay();
    /// A picture of the avatar without its chat bubble, its name and its shadow, beside the shown object.
    void setAvatar(vg::Container& avatar);

    const std::shared_ptr<vg::DisplayObject>& display() const { return _display; }
    const std::shared_ptr<vg::DisplayObject>& subDisplay() const { return _subDisplay; }
    const Bitmap& snapshot() const { return _snapshot; }

private:
    std::shared_ptr<vg::Clip> _content;
    std::shared_ptr<vg::DisplayObject> _display;
    std::shared_ptr<vg::DisplayObject> _subDisplay;
    Bitmap _snapshot{SNAPSHOT_WIDTH, SNAPSHOT_HEIGHT};
};

} // namespace vesko
