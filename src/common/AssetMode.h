#pragma once

#include <string_view>

/// Where the screens' layouts come from: the values of `LorvaneConfig::ASSET_MODE`.
namespace vesko::AssetMode {

inline constexpr int FILES_NOT_EXIST = 0;
inline constexpr int FILES_IN_STORAGE_DIRECTORY = 1;
inline constexpr int FILES_IN_APPLICATION_DIRECTORY = 2;
/// No layouts: screens are rasterised from their vector symbols while the app runs.
inline constexpr int FILES_EMBEDDED = 3;

/// The folder of layout files, in the cache directory or in `PARENT_FOLDER` of the application directory.
inline constexpr std::string_view STORAGE_FOLDER = "DISPLAY_CONVERTER";
inline constexpr std::string_view PARENT_FOLDER = "assets";

} // namespace vesko::AssetMode
