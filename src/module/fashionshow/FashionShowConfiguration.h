#pragma once

#include "platform/core/Geometry.h"

#include <array>
#include <string>
#include <string_view>

namespace vesko {

/// The tuning of the show: how a pose is judged and rewarded, and the timings and places of what announces themes,
/// scores and winners. Times are in milliseconds unless a name says seconds; distances in design pixels.
class FashionShowConfiguration {
public:
    struct TimedComment {
        int time;
        std::string_view comment;
    };

    // Judging a pose.
    /// A pose counts as made at the target up to this far from it, this distance included.
    static constexpr double MAX_VALID_POSITION_TO_AVATAR = 50;
    /// Windows of the error from the camera flash, loosest first, and what each earns.
    static constexpr std::array<int, 5> POSE_TIMING_LIST{500, 400, 300, 200, 100};
    static constexpr std::array<int, 5> POSE_TIMING_SCORE_LIST{5, 10, 15, 20, 40};
    static constexpr std::array<TimedComment, 6> TIME_DELTA_EARLY_COMMENT{
        {{1000, "Too Early"}, {500, "Little Early"}, {400, "Ok"}, {300, "Good"}, {200, "Excellent"}, {100, "Perfect"}}};
    static constexpr std::array<TimedComment, 6> TIME_DELTA_LATE_COMMENT{
        {{1000, "Too Late"}, {500, "Little Late"}, {400, "Ok"}, {300, "Good"}, {200, "Excellent"}, {100, "Perfect"}}};
    static constexpr std::array<double, 5> POSE_VARIATION_DISTANCE_LIST{50, 50, 50, 50, 50};
    static constexpr std::array<double, 5> POSE_STAR_VALUE{1, 1.25, 1.75, 2, 2.5};
    static constexpr std::array<std::string_view, 5> VALID_POSE_COMMENT_LIST{"OK", "GOOD", "GREAT!", "EXCELLENT!",
                                                                             "PERFECT!"};

    // The pose target and its camera.
    static constexpr int POSE_HERE_INDICATOR_BOUNCE_COUNT = 6;
    static constexpr double POSE_HERE_INDICATOR_BOUNCE_PERIOD = 0.35;
    /// Upward first; the sign alternates.
    static constexpr double POSE_HERE_INDICATOR_BOUNCE_AMOUNT = -2;
    static constexpr int POSE_HERE_COUNT_DOWN_AMOUNT = 3;
    static constexpr double CAMERA_SHUTTLE_SPEED = 0.15;
    /// A pose not made this long after the flash has failed.
    static constexpr int POSE_FAILED_TIME_TOLERANCE = 1500;

    // The label over a posing avatar.
    static constexpr double USER_POSE_POINT_Y_OFFSET = -150;
    static constexpr double USER_POSE_POINT_Y_TWEEN_AMOUNT = -50;
    static constexpr double USER_POSE_POINT_VISIBILITY_DELAY_SECONDS = 0.5;
    /// Counted after the visibility delay.
    static constexpr double USER_POSE_POINT_DELAY_SECONDS = 1.5;
    static constexpr double USER_POSE_POINT_TWEEN_SECONDS = 1.5;

    // Announcing themes, scores and winners. A typewriter time is the time over which a text is typed out.
    static constexpr int THEME_SCORE_DISPLAY_DELAY = 500;
    static constexpr int THEME_SELECTED_TEXT_DISPLAY_TIME = 1500;
    static constexpr int FINAL_THEME_SELECTED_TEXT_DISPLAY_TIME = 1500;
    static constexpr int FINAL_THEME_MODEL_DELAY_TIME = 1500;
    static constexpr int WINNER_TEXT_DISPLAY_TIME = 2000;
    /// The n-th winner, from 1, is named n times this after the winners are known.
    static constexpr int WINNER_NAME_DISPLAY_DURATION = 4000;
    static constexpr std::array<int, 5> WINNER_NAME_TEXT_TO_NAME_DELAY_LIST{2000, 1500, 1000, 500, 500};
    static constexpr int FINAL_RESULT_PANEL_DELAY = 15000;
    /// By star rating from 0; a higher rating takes the last.
    static constexpr std::array<std::string_view, 7> THEME_SCORE_RATING_LIST{
        "OK", "OK", "OK", "GOOD", "EXCELLENT", "PERFECT!", "SUPER PERFECT!"};

    // The final round and the hint boards, in the coordinates of the panel that holds each.
    static constexpr std::array<Point, 2> FINAL_THEME_MULTI_AVATAR_POSITION_LIST{{{254, 165}, {168, 165}}};
    static constexpr std::array<Point, 1> FINAL_THEME_SINGLE_AVATAR_POSITION_LIST{{{206.5, 165}}};
    static constexpr double FINAL_THEME_AVATAR_OFFSET_X = 25;
    static constexpr double FINAL_THEME_AVATAR_OFFSET_Y = 5;
    static constexpr std::array<Point, 2> FINAL_THEME_MULTI_PET_POSITION_LIST{{{319, 175}, {193, 175}}};
    static constexpr std::array<Point, 1> FINAL_THEME_SINGLE_PET_POSITION_LIST{{{251.5, 175}}};
    static constexpr Point FINAL_THEME_PET_POSITION{120, 200};
    /// The theme hint board slides down by this and 10 px more when the inventory opens.
    static constexpr double THEME_PANEL_MOVE_HEIGHT = 42;
    static constexpr double FINAL_THEME_MOVE_HEIGHT = 225;
    /// The dress-up time, while more than a third of it is left.
    static constexpr unsigned GREEN_COLOR = 0x006600;

    static constexpr int FINAL_ROUND = 3;
    static constexpr int SCORE_INCREMENT_TIME = 1;
    static constexpr int ALL_USER_THEME_SCORE_DISPLAY_DELAY = 1500;
    static constexpr int START_POSING_DELAY = 4000;
    static constexpr double POSE_HERE_INDICATOR_SHOW_SECONDS = 3.5;
    static constexpr int POSE_AVATAR_CAPTURE_DELAY = 1500;
    static constexpr int NEXT_POSE_DELAY = 3000;
    static constexpr int START_POSE_PHASE_DELAY = 2500;
    static constexpr int LARGE_TEXT_DISPLAY_DELAY = 1500;
    static constexpr int REVERT_FROM_USER_POSE_SCORE_TO_ALL_USER_SCORE_DELAY = 5000;
    static constexpr int NORMAL_THEME_COUNT = 8;
    static constexpr int MULTI_THEME_COUNT = 2;
    static constexpr Point NORMAL_THEME_PANEL_POSITION{23, 87};
    static constexpr Point MULTI_THEME_PANEL_POSITION{23, 372};

    /// Points for the absolute error of a pose from the flash: 40 within 100 ms, down to 0 beyond 500 ms.
    static int getTimingScore(int error);
    /// Stars for the same error: 5 down to 1, never fewer.
    static int getStarRating(int error);
    /// The comment on a signed error, negative when the pose came before the flash, with "!" after it.
    static std::string getTimeDeltaComment(int delta);

    static double getPoseValue(double distance);
    static std::string_view getPoseText(double distance);
    static int getLocationScore(double distance);

    /// Each part between "/" without its leading white space and with its first letter in upper case.
    static std::string getConvertedText(std::string_view text, bool capitalizeEach = false);
};

} // namespace vesko
