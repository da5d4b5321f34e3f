#pragma once

#include <optional>
#include <string_view>

namespace vesko {

enum class Easing {
    Linear,
    In, ///< cubic, as are the next two
    Out,
    InOut,
    QuadIn,
    QuadOut,
    ExpoOut,
    BackIn,
    BackOut,
    ElasticOut,
    BounceIn,
    BounceOut,
};

/// The share of the change that is done after `progress` (0 to 1) of the time.
double ease(Easing easing, double progress);

/// "linear", "easeOutElastic" and so on.
std::optional<Easing> easingNamed(std::string_view name);

} // namespace vesko
