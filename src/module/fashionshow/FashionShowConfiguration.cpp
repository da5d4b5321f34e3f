/*
 * Turns the timing error and distance of a pose into points, stars and text, and tidies text
 * divided by slashes. Most judgements go through windowOf(), whose result also indexes a parallel
 * table, so each table must keep the length and order of its window list.
 */
#include "module/fashionshow/FashionShowConfiguration.h"

#include "platform/core/Text.h"

#include <cstdlib>
#include <optional>

namespace vesko {
namespace {

/// The place of the tightest window that holds the value; the windows run from the loosest to the tightest.
template <class Windows, class Value>
std::optional<std::size_t> windowOf(const Windows& windows, Value value) {
    // The test runs before the decrement, so the unsigned index reaches 0 without wrapping. An
    // error of 150 misses 100, fits 200 and gives place 3, worth 20 points.
    for (std::size_t place = windows.size(); place-- > 0;) {
        if (windows[place] >= value)
            return place;
    }
    return std::nullopt;
}

} // namespace

int FashionShowConfiguration::getTimingScore(int error) {
    const auto place = windowOf(POSE_TIMING_LIST, error);
    return place ? POSE_TIMING_SCORE_LIST[*place] : 0;
}

int FashionShowConfiguration::getStarRating(int error) {
    const auto place = windowOf(POSE_TIMING_LIST, error);
    // The loosest window and no window both give one star: 450 and 900 rate alike.
    return place ? static_cast<int>(*place) + 1 : 1;
}

std::string FashionShowConfiguration::getTimeDeltaComment(int delta) {
    const auto& comments = delta < 0 ? TIME_DELTA_EARLY_COMMENT : TIME_DELTA_LATE_COMMENT;
    const int error = std::abs(delta);
    std::string_view comment = comments.front().comment;
    // Later entries are tighter and overwrite earlier ones: -250 ends at "Good!". Beyond 1000 the
    // front entry stays.
    for (const TimedComment& entry : comments) {
        if (entry.time >= error)
            comment = entry.comment;
    }
    return std::string(comment) + "!";
}

double FashionShowConfiguration::getPoseValue(double distance) {
    // With all windows at 50, any distance up to 50 takes the last place, worth 2.5.
    const auto place = windowOf(POSE_VARIATION_DISTANCE_LIST, distance);
    return place ? POSE_STAR_VALUE[*place] : 0;
}

std::string_view FashionShowConfiguration::getPoseText(double distance) {
    const auto place = windowOf(POSE_VARIATION_DISTANCE_LIST, distance);
    return place ? VALID_POSE_COMMENT_LIST[*place] : "[]";
}

int FashionShowConfiguration::getLocationScore(double distance) {
    const auto place = windowOf(POSE_VARIATION_DISTANCE_LIST, distance);
    return place ? static_cast<int>(*place) + 1 : 1;
}

std::string FashionShowConfiguration::getConvertedText(std::string_view text, bool) {
    std::string converted;
    bool first = true;
    for (const std::string& part : split(text, "/")) {
        if (!first)
            converted += '/';
        first = false;
        const std::size_t start = part.find_first_not_of(" \t\r\n");
        // A blank part adds nothing but keeps its slash.
        if (start != std::string::npos)
            converted += capitalize(std::string_view(part).substr(start));
    }
    return converted;
}

} // namespace vesko
