#pragma once

#include <array>
#include <string_view>

namespace vesko {

struct RasterAvatarConst {
    /// Emote numbers, as they travel to and from the server.
    static constexpr int WAVE = 0;
    static constexpr int CRY = 1;
    static constexpr int JUMP = 2;
    static constexpr int WINK = 3;
    static constexpr int BLUSH = 4;
    static constexpr int SURPRISED = 5;
    static constexpr int EXCITED = 6;
    static constexpr int NERVOUS = 7;
    static constexpr int HEART = 8;
    static constexpr int DAZZLED = 9;
    static constexpr int BLINK = 10;
    static constexpr int DOUBLE_BLINK = 11;

    /// The motion of each emote number. The names do not follow the constants: `WINK` plays "BLINK".
    static constexpr std::array<std::string_view, 12> EMOTE_MOTIONS{"WAVE", "CRY",  "CHEER", "BLINK", "EXP3",  "EXP0",
                                                                    "EXP4", "EXP2", "EXP5",  "EXP1",  "IDLE1", "IDLE2"};

    /// The centre line of the name plate, below the feet.
    static constexpr int NAME_OFFSET_Y = 20;
    /// Stands for "no draw offset".
    static constexpr int DEFAULT_OFFSET_Y = -999;

    /// Effect names with rules of their own; any other effect runs with the motion of its name.
    static constexpr std::string_view LOOP = "LOOP";
    static constexpr std::string_view ONCE = "ONCE";
    static constexpr std::string_view ALWAYS = "ALWAYS";
    static constexpr std::string_view IDLE = "IDLE";
    static constexpr std::string_view MOVE = "MOVE";

    /// The draw groups that a motion may address.
    static constexpr std::string_view GHEAD = "GHEAD";
    static constexpr std::string_view GBODY = "GBODY";
    static constexpr std::string_view GALL = "GALL";

    static constexpr std::string_view EYED = "EYED";
    static constexpr std::string_view LIPD = "LIPD";
    static constexpr std::string_view FACD = "FACD";
    /// Types that get no ordinary item preview.
    static constexpr std::array<std::string_view, 3> CUSTOM_PREVIEW_TYPES{EYED, LIPD, FACD};

    static constexpr std::string_view PIXELSNAPPING = "never";
    static constexpr bool SMOOTHING = false;
    static constexpr std::string_view RASTER_AVATAR_MODULE = "RASTER_AVATAR_MODULE";
    static constexpr std::string_view CUSTOM_PREVIEW_PATH = "/r1/resource/thumb/";
    static constexpr std::array<std::string_view, 1> CUSTOM_PREVIEW_ITEMS{"girl-har4-longpurple-02-2010"};
    static constexpr std::string_view ITEM_CUSTOM_PREVIEW_LOADER = "main";
};

} // namespace vesko
