#pragma once

#include "platform/core/Easing.h"
#include "platform/vg/DisplayObject.h"

namespace vesko::vg {

/// What a timeline does with one object: on which frames it is there, and how it moves between key frames.
class Track {
public:
    /// Reads the `on` and `keys` texts of the symbol format; either may be empty. `axes` turns the keys' offsets and
    /// angles into those of the object's parent. Throws `SymbolError`.
    Track(DisplayObject& object, std::string_view frames, std::string_view keys, const Matrix& axes);

    void show(int frame) const;

private:
    enum Channel { X, Y, ROTATION, SCALE_X, SCALE_Y, ALPHA, CHANNEL_COUNT };
    using Pose = std::array<double, CHANNEL_COUNT>;

    struct Key {
        int frame;
        Pose pose;
        std::optional<Easing> easing; ///< On the way to this key; none is a jump.
    };
    struct FrameRange {
        int first;
        int last;
    };

    void readFrames(std::string_view text);
    void readKey(std::string_view text);
    void readValue(std::string_view name, double value, Pose& pose);
    Pose poseAt(int frame) const;

    Weak<DisplayObject> _object;
    Pose _rest;
    Matrix _axes;
    std::vector<FrameRange> _frames;
    std::vector<Key> _keys;
    /// Channels that no key names are left to code.
    std::array<bool, CHANNEL_COUNT> _driven{};
};

} // namespace vesko::vg
