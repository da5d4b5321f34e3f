/*
 * Turns the configuration's motion elements into the frames, cues and sets that animators run.
 * Reading goes from the top down: `readMotions` builds each motion, which reads its frames, which
 * read their effects and sets in document order. Attributes for which absence has a meaning become
 * empty optionals instead of zeros. The finished motions are shared as const, so their holders can
 * keep them without copying.
 */
#include "rasteravatarmobile/anim/Motion.h"

#include "platform/core/Number.h"
#include "rasteravatarmobile/config/ConfigXml.h"

#include <algorithm>

namespace vesko {
namespace {

using namespace configxml;

constexpr std::string_view DEFAULT_TRANSITION = "easeOutElastic";

int wholeNumber(pugi::xml_node element, const char* name) {
    return toInt(attribute(element, name));
}

std::optional<int> givenWholeNumber(pugi::xml_node element, const char* name) {
    // Keeps a missing or empty attribute apart from a given 0: the one leaves a position as it is,
    // the other moves it to 0.
    if (attribute(element, name).empty())
        return std::nullopt;
    return wholeNumber(element, name);
}

double number(pugi::xml_node element, const char* name) {
    const double value = toNumber(attribute(element, name));
    // Infinity and not-a-number become 0, so they cannot spread into scales or times.
    return std::isfinite(value) ? value : 0;
}

MotionSet readSet(pugi::xml_node element) {
    MotionSet set;
    set.name = attribute(element, "name");
    set.sprite = givenWholeNumber(element, "sprite");
    set.x = givenWholeNumber(element, "x");
    set.y = givenWholeNumber(element, "y");
    set.offsetY = wholeNumber(element, "offsetY");
    set.offsetX = attribute(element, "offsetX");
    set.scaleX = number(element, "scaleX");
    set.scaleY = number(element, "scaleY");
    // When the attribute is absent, the set keeps the member's initial value instead of being
    // given an explicit false.
    if (!attribute(element, "allowIntercept").empty())
        set.allowIntercept = flag(element, "allowIntercept");

    const auto increase = givenWholeNumber(element, "frameoffsetincrease");
    const auto limit = givenWholeNumber(element, "totalframemax");
    // A step needs both numbers; with only one of them the set leaves the frame offset alone.
    if (increase && limit)
        set.offsetStep = MotionSet::OffsetStep{*increase, *limit};
    return set;
}

// Only the path is an attribute of the element; the target and the numbers are texts of child
// elements.
SideCell readMedia(pugi::xml_node element) {
    const auto child = [element](const char* name) { return toInt(childText(element, name)); };
    return {.target = childText(element, "target"),
            .path = std::string(attribute(element, "pathUrl")),
            .partWidth = child("partWidth"),
            .partHeight = child("partHeight"),
            .sprite = child("sprite"),
            .x = child("basePointX"),
            .y = child("basePointY"),
            .flipX = child("flipX"),
            .flipY = child("flipY")};
}

/// The values may stand on any `effect` element of any frame.
AlwaysEffect readAlwaysEffect(pugi::xml_node motion) {
    // Alpha starts at 0 here, while the other members keep their own defaults. Each value found
    // replaces an earlier one, so the last in document order wins.
    AlwaysEffect always{.bitmapAlpha = 0};
    for (const pugi::xml_node frame : motion.children("frame")) {
        for (const pugi::xml_node effect : frame.children("effect")) {
            // Tests whether the attribute exists, not whether it has text, so a given 0 also
            // replaces an earlier value.
            if (effect.attribute("alpha"))
                always.bitmapAlpha = number(effect, "alpha");
            if (effect.attribute("hypermode"))
                always.hyperMode = flag(effect, "hypermode");
            if (effect.attribute("speed"))
                always.speed = number(effect, "speed");
        }
    }
    return always;
}

} // namespace

MotionFrame MotionFrame::read(pugi::xml_node element) {
    using Mode = Cue::Mode;

    MotionFrame frame;
    frame.delay = wholeNumber(element, "delay");
    frame.ms = wholeNumber(element, "ms");
    for (const pugi::xml_node effect : element.children("effect")) {
        const std::string_view mode = attribute(effect, "mode");
        // An effect with another mode or none adds no cue, as with elements that carry only
        // "ALWAYS" values.
        if (mode == "sound" || mode == "image")
            frame.cues.push_back({mode == "sound" ? Mode::Sound : Mode::Image, readMedia(effect)});
    }
    for (const pugi::xml_node set : element.children("set"))
        frame.sets.push_back(readSet(set));

    // Scaling needs both factors. With only `scaleX` given, the frame leaves the picture's scale
    // alone.
    if (!attribute(element, "scaleX").empty() && !attribute(element, "scaleY").empty())
        frame.scale = Point{number(element, "scaleX"), number(element, "scaleY")};
    const std::string_view transition = attribute(element, "transition");
    // Filled in even for frames without a scale, where `EffectPlayer` does not use it.
    frame.transition.transition = transition.empty() ? DEFAULT_TRANSITION : transition;
    frame.transition.time = number(element, "transitiontime");
    return frame;
}

Motion Motion::read(pugi::xml_node element) {
    Motion motion;
    motion.name = attribute(element, "name");
    motion.hidden = flag(element, "hidden");
    motion.allowIntercept = flag(element, "allowIntercept");
    motion.hide = split(attribute(element, "hide"), ",");
    // Removes the empty pieces left by splitting, so that `hide` holds only real names: "A,,B"
    // leaves A and B.
    std::erase(motion.hide, "");
    motion.target = attribute(element, "target");
    motion.repeat = flag(element, "repeat");
    motion.terminate = flag(element, "terminate");
    // Read for every motion, whatever its name; the name is tested only when the effect runs.
    motion.always = readAlwaysEffect(element);
    for (const pugi::xml_node frame : element.children("frame"))
        motion.frames.push_back(MotionFrame::read(frame));
    return motion;
}

MotionList readMotions(pugi::xml_node parent) {
    MotionList motions;
    // Looks at direct children only, and keeps duplicates and hidden motions in the list.
    for (const pugi::xml_node element : parent.children("motion"))
        motions.push_back(std::make_shared<const Motion>(Motion::read(element)));
    return motions;
}

std::shared_ptr<const Motion> findVisibleMotion(const MotionList& motions, std::string_view name) {
    const auto found = std::ranges::find(motions, name, &Motion::name);
    // Only the first motion of that name counts: if it is hidden the result is null, even when a
    // visible one of the same name follows.
    return found == motions.end() || (*found)->hidden ? nullptr : *found;
}

} // namespace vesko
