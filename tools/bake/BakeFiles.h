#pragma once

#include "display/Archive.h"

#include <filesystem>

// Reading, writing and gathering files. All of it throws `BakeError`.

namespace vesko::bake {

std::string readFile(const std::filesystem::path& path);
/// Leaves a file that holds these bytes already untouched, so that nothing is rebuilt on its account.
void writeIfChanged(const std::filesystem::path& path, std::string_view bytes);

Archive::Files unpack(std::string_view archive);
/// Adds `more` to `files`. One name for two different contents is an error.
void merge(Archive::Files& files, Archive::Files more);

} // namespace vesko::bake
