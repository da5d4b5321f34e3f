/*
 * Turns a player's level into a title through three parallel tables: the thresholds and, at the
 * same index, the male and the female wording. levelTitle() goes through the thresholds from the
 * top and stops at the first one reached, so the result depends on their falling order. Everything
 * is constexpr and no state is kept.
 */
#pragma once

#include <array>
#include <string_view>

namespace vesko::MobileIDFoneConfig {

// The common length of the three tables. A new title needs an entry at the same index in each of
// them, and this number raised to match. Too many entries do not compile, but too few do: the tail
// is then filled with zeros or empty titles.
inline constexpr std::size_t LEVELS = 30;

/// The least level of each title, highest first.
inline constexpr std::array<int, LEVELS> MAP_LV{4300, 3700, 3200, 2800, 2500, 2300, 2200, 2100, 2000, 1900,
                                                1800, 1700, 1600, 1500, 1400, 1300, 1200, 1100, 1000, 900,
                                                800,  700,  600,  500,  400,  300,  200,  100,  15,   0};

// Each entry belongs to the threshold at its own index in MAP_LV: 4300 gives "Hero", 1900 "Famous"
// and 15 "Lorvane Rookie". The last entry is blank, so levels 0 to 14, which reach only the
// threshold 0, have no title to show.
inline constexpr std::array<std::string_view, LEVELS> MAP_MALE{"Hero",
                                                               "Mythical",
                                                               "Royalty",
                                                               "Nobility",
                                                               "Luminary",
                                                               "Legendary",
                                                               "Celebrity",
                                                               "Superstar",
                                                               "Leading Man",
                                                               "Famous",
                                                               "Head Honcho",
                                                               "Rock Star",
                                                               "A-Lister",
                                                               "Maestro",
                                                               "Chart Topper",
                                                               "Hotshot",
                                                               "Golden Boy",
                                                               "GQ",
                                                               "VIP",
                                                               "Headliner",
                                                               "Sensei",
                                                               "Mastermind",
                                                               "Lorvane Guru",
                                                               "Major Leaguer",
                                                               "Lorvane Scholar",
                                                               "Lorvane Notable",
                                                               "Lorvane Explorer",
                                                               "Lorvane Apprentice",
                                                               "Lorvane Rookie",
                                                               ""};

// Differs from the male table in five places: "Heroine", "Leading Lady", "Diva", "Golden Girl" and
// "Vogue". The other titles are repeated word for word, so a change to one of them has to be made
// in both tables.
inline constexpr std::array<std::string_view, LEVELS> MAP_FEMALE{"Heroine",
                                                                 "Mythical",
                                                                 "Royalty",
                                                                 "Nobility",
                                                                 "Luminary",
                                                                 "Legendary",
                                                                 "Celebrity",
                                                                 "Superstar",
                                                                 "Leading Lady",
                                                                 "Famous",
                                                                 "Head Honcho",
                                                                 "Rock Star",
                                                                 "A-Lister",
                                                                 "Diva",
                                                                 "Chart Topper",
                                                                 "Hotshot",
                                                                 "Golden Girl",
                                                                 "Vogue",
                                                                 "VIP",
                                                                 "Headliner",
                                                                 "Sensei",
                                                                 "Mastermind",
                                                                 "Lorvane Guru",
                                                                 "Major Leaguer",
                                                                 "Lorvane Scholar",
                                                                 "Lorvane Notable",
                                                                 "Lorvane Explorer",
                                                                 "Lorvane Apprentice",
                                                                 "Lorvane Rookie",
                                                                 ""};

/// The title of the highest threshold that the level reaches. Every gender but "female" takes the male titles; a
/// level below every threshold has none.
constexpr std::string_view levelTitle(int level, std::string_view gender) {
    // The first hit wins. Level 950 fails every threshold from 4300 down to 1000 and stops at 900,
    // index 19, "Headliner". Searched from the other end, it would stop at 0 and get the blank
    // title.
    for (std::size_t index = 0; index < LEVELS; ++index) {
        // Equality counts as reached: level 1000 is already "VIP", while 999 is still "Headliner".
        // The gender is compared letter for letter, so an empty one takes the male table.
        if (MAP_LV[index] <= level)
            return gender == "female" ? MAP_FEMALE[index] : MAP_MALE[index];
    }
    // Only a negative level comes this far, because the last threshold is 0. To a caller the
    // result looks the same as the blank title of levels 0 to 14.
    return {};
}

} // namespace vesko::MobileIDFoneConfig
