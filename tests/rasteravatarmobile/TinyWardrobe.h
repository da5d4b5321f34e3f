#pragma once

#include "client/entity/User.h"
#include "platform/bitmap/Bitmap.h"
#include "rasteravatarmobile/anim/Motion.h"

#include <map>

/// A configuration small enough to check by hand. Every cell is 4 x 4 pixels of one colour, and each type has a column
/// of its own, so one pixel tells which item shows which cell.
namespace vesko::tiny {

inline constexpr int CELL = 4;
inline constexpr std::uint32_t RED = 0xFFFF0000;
inline constexpr std::uint32_t GREEN = 0xFF00FF00;
inline constexpr std::uint32_t BLUE = 0xFF0000FF;
inline constexpr std::uint32_t YELLOW = 0xFFFFFF00;

/// From the feet: the row of every item, and the columns of the types.
inline constexpr int ROW = -45;
inline constexpr int FACE_X = -8;
inline constexpr int HAIR_X = -4;
inline constexpr int TOP_X = 0;
inline constexpr int SHOE_X = 4;

/// The text of each configuration file, by property name.
using Files = std::map<std::string, std::string>;
Files configurationFiles();
/// Takes them into use without any download.
void installConfiguration(const Files& files = configurationFiles());

/// An entry of an item map, or with a `name` of the custom one. Elements in `more` win over the usual ones.
std::string entry(std::string_view type, std::string_view group, int x, std::string_view more = "",
                  std::string_view name = "");
MotionList motions(std::string_view elements);

/// One row of cells.
Bitmap sheet(std::initializer_list<std::uint32_t> cells);
/// Its path is "/female/TYPE/NAME.png".
std::shared_ptr<UserAsset> item(std::string_view name, std::string_view type, std::string_view gender = "f");
std::shared_ptr<User> girl(RecordList<UserAsset> worn = {});
/// Joined by spaces.
std::string namesOf(const RecordList<UserAsset>& records);

} // namespace vesko::tiny
