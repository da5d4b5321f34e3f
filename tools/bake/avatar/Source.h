#pragma once

#include "bake/BakeError.h"

#include <pugixml.hpp>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vesko::bake::avatar {

/// Throws `BakeError` for a file that is missing or not well formed.
pugi::xml_document loadXml(const std::filesystem::path& file);

std::string toMarkup(pugi::xml_node node);

/// The pieces of a list that is separated by spaces or commas.
std::vector<std::string> words(std::string_view list);

/// The numbers of such a list, filled up with zeros to `count`.
std::vector<double> numbers(std::string_view list, std::size_t count);

bool contains(const std::vector<std::string>& list, std::string_view word);

} // namespace vesko::bake::avatar
