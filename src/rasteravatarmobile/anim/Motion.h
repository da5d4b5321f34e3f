#pragma once

#include "platform/core/Geometry.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_node;
}

namespace vesko {

/// A `set` element: what one item type, or one draw group, shows from this frame on. Absent values stay as they are.
struct MotionSet {
    struct OffsetStep {
        int increase = 0;
        int limit = 0;
    };

    std::string name;
    std::optional<int> sprite;
    std::optional<int> x;
    std::optional<int> y;
    /// Raises the whole picture; counts on "GALL" only.
    int offsetY = 0;
    std::optional<bool> allowIntercept;
    /// Effects only: moves a costume on to its next look.
    std::optional<OffsetStep> offsetStep;

    /// Carried along; playback ignores them.
    std::string offsetX;
    double scaleX = 0;
    double scaleY = 0;
};

/// One cell of an effect picture, and where it goes beside the avatar.
struct SideCell {
    /// The name of a side bitmap.
    std::string target;
    std::string path;
    int partWidth = 0;
    int partHeight = 0;
    int sprite = 0;
    int x = 0;
    int y = 0;
    int flipX = 0;
    int flipY = 0;
};

/// What an "ALWAYS" effect sets for as long as its item is worn.
struct AlwaysEffect {
    /// In percent; 0 leaves the opacity alone.
    double bitmapAlpha = 100;
    bool hyperMode = false;
    double speed = 0;
};

/// How long a change of the picture's scale takes. It always eases out elastically, whatever its name.
struct ScaleTransition {
    std::string transition;
    double time = 0;
};

struct MotionFrame {
    /// An `effect` element of the mode "sound" or "image".
    struct Cue {
        enum class Mode { Sound, Image };

        Mode mode = Mode::Sound;
        /// A sound has only the path.
        SideCell media;
    };

    /// As written; a motion converts it when it starts, an effect does not.
    int delay = 0;
    int ms = 0;
    std::vector<Cue> cues;
    std::vector<MotionSet> sets;
    std::optional<Point> scale;
    ScaleTransition transition;

    static MotionFrame read(pugi::xml_node element);
};

/// A `motion` element, read once when the configuration is built and shared from then on. The same element serves as a
/// motion, which is started by name, and as an effect, which runs by the rules of its name.
struct Motion {
    std::string name;
    std::vector<MotionFrame> frames;

    bool hidden = false;
    bool allowIntercept = false;
    /// Item types that are hidden while the motion plays.
    std::vector<std::string> hide;

    std::string target;
    bool repeat = false;
    bool terminate = false;
    AlwaysEffect always;

    static Motion read(pugi::xml_node element);
};

using MotionList = std::vector<std::shared_ptr<const Motion>>;

/// The `motion` children of `parent`, in document order.
MotionList readMotions(pugi::xml_node parent);

/// The first motion of that name; null when there is none, or when it is hidden.
std::shared_ptr<const Motion> findVisibleMotion(const MotionList& motions, std::string_view name);

} // namespace vesko
