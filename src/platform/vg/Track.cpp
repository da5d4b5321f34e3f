/*
 * Plays one object's part of a timeline. The constructor remembers the object's pose at rest and
 * parses the frame ranges and keys; `show` then works out the pose for a frame and applies it
 * relative to that rest. Each call starts from the rest pose and not from the last frame shown, so
 * frames can be shown in any order.
 */
#include "platform/vg/Track.h"

#include "platform/core/Number.h"
#include "platform/core/Text.h"
#include "platform/vg/SymbolFormat.h"

#include <fmt/format.h>

namespace vesko::vg {
namespace {

std::optional<Easing> readEasing(std::string_view word) {
    if (word == "in") {
        return Easing::QuadIn;
    }
    if (word == "out") {
        return Easing::QuadOut;
    }
    if (word == "smooth") {
        return Easing::InOut;
    }
    // No easing means a jump: the earlier pose holds until this key's frame is reached.
    if (word == "step") {
        return std::nullopt;
    }
    throw SymbolError(fmt::format("\"{}\" means nothing in a key", word));
}

} // namespace

Track::Track(DisplayObject& object, std::string_view frames, std::string_view keys, const Matrix& axes)
    : _object(&object),
      _rest{object.x(), object.y(), object.rotation(), object.scaleX(), object.scaleY(), object.alpha()},
      _axes{axes.a, axes.b, axes.c, axes.d} {
    readFrames(frames);
    for (const std::string& key : split(keys, ";")) {
        readKey(key);
    }
}

void Track::readFrames(std::string_view text) {
    for (const std::string& range : wordsOf(text)) {
        const std::vector<std::string> ends = split(range, "-");
        // "5-9" is a closed range, "5-" runs on without end, and "5" alone is both first and last.
        const int last = ends.back().empty() ? std::numeric_limits<int>::max() : toInt(readNumber(ends.back()));
        _frames.push_back({toInt(readNumber(ends.front())), last});
    }
}

void Track::readKey(std::string_view text) {
    const std::vector<std::string> words = wordsOf(text);
    if (words.empty()) {
        return;
    }
    constexpr Pose UNMOVED{0, 0, 0, 1, 1, 1};
    // A key starts from the pose of the one before it, so values it does not name carry over. The
    // first starts from no offset and factors of 1.
    Key key{toInt(readNumber(words.front())), _keys.empty() ? UNMOVED : _keys.back().pose, Easing::Linear};
    // Frames must rise strictly, because `poseAt` searches the keys by order and divides by the
    // distance between two of them.
    if (!_keys.empty() && key.frame <= _keys.back().frame) {
        throw SymbolError(fmt::format("the key \"{}\" is out of order", trimmed(text)));
    }
    for (const std::string_view word : std::span(words).subspan(1)) {
        if (const std::size_t sign = word.find('='); sign != word.npos) {
            readValue(word.substr(0, sign), readNumber(word.substr(sign + 1)), key.pose);
        } else {
            key.easing = readEasing(word);
        }
    }
    _keys.push_back(key);
}

void Track::readValue(std::string_view name, double value, Pose& pose) {
    constexpr std::pair<std::string_view, Channel> NAMES[] = {{"x", X},           {"y", Y},        {"rotate", ROTATION},
                                                              {"sx", SCALE_X},    {"sy", SCALE_Y}, {"scale", SCALE_X},
                                                              {"scale", SCALE_Y}, {"alpha", ALPHA}};
    bool isKnown = false;
    // The loop does not stop at a match, as "scale" stands in two rows and sets both axes.
    for (const auto& [word, channel] : NAMES) {
        if (word == name) {
            pose[channel] = value;
            _driven[channel] = isKnown = true;
        }
    }
    if (!isKnown) {
        throw SymbolError(fmt::format("a key cannot set \"{}\"", name));
    }
}

// Needs at least one key. Frames before the first key take its pose, and those after the last hold
// that one. Between x = 0 on frame 1 and x = 100 on frame 11, frame 6 is halfway and gives 50 when
// linear.
Track::Pose Track::poseAt(int frame) const {
    const auto next = std::ranges::upper_bound(_keys, frame, {}, &Key::frame);
    if (next == _keys.begin()) {
        return next->pose;
    }
    const Key& previous = *(next - 1);
    Pose pose = previous.pose;
    if (next != _keys.end() && next->easing) {
        const double done = ease(*next->easing, 1.0 * (frame - previous.frame) / (next->frame - previous.frame));
        for (int channel = 0; channel < CHANNEL_COUNT; ++channel) {
            pose[channel] += (next->pose[channel] - pose[channel]) * done;
        }
    }
    return pose;
}

void Track::show(int frame) const {
    DisplayObject* object = _object.get();
    if (!object) {
        return;
    }
    const auto holdsFrame = [frame](FrameRange range) { return range.first <= frame && frame <= range.last; };
    // Without any ranges the object is there on every frame.
    object->setPresent(_frames.empty() || std::ranges::any_of(_frames, holdsFrame));
    if (_keys.empty()) {
        return;
    }
    const Pose pose = poseAt(frame);
    // Both coordinates are set even if one is driven, because under turned axes an offset along x
    // also changes y.
    if (_driven[X] || _driven[Y]) {
        const Point offset = _axes.apply({pose[X], pose[Y]});
        object->setPosition(_rest[X] + offset.x, _rest[Y] + offset.y);
    }
    if (_driven[ROTATION]) {
        // A negative determinant means that the axes are mirrored, which reverses the sense of a
        // turn.
        const bool isMirrored = _axes.a * _axes.d < _axes.b * _axes.c;
        object->setRotation(_rest[ROTATION] + (isMirrored ? -pose[ROTATION] : pose[ROTATION]));
    }
    if (_driven[SCALE_X] || _driven[SCALE_Y]) {
        // Keys multiply the scale at rest: 0.5 with a key of 2 gives 1. An axis that no key names
        // has the factor 1.
        object->setScaleX(_rest[SCALE_X] * pose[SCALE_X]);
        object->setScaleY(_rest[SCALE_Y] * pose[SCALE_Y]);
    }
    if (_driven[ALPHA]) {
        object->setAlpha(_rest[ALPHA] * pose[ALPHA]);
    }
}

} // namespace vesko::vg
