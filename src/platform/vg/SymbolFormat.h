#pragma once

#include "platform/core/Geometry.h"

#include <pugixml.hpp>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// The words of the symbol format (docs/art.md), shared by the reader and the bake.

namespace vesko::vg {

/// A symbol that breaks the format. `readSymbol` turns it into its failure.
class SymbolError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Whether an attribute is one of ours rather than one of SVG's.
bool isSymbolAttribute(std::string_view name);
/// Whether an element is an object of the display tree rather than artwork.
bool isObject(pugi::xml_node element);
bool isTextField(pugi::xml_node element);

/// The words between spaces and commas.
std::vector<std::string> wordsOf(std::string_view text);

// These throw `SymbolError`.
double readNumber(std::string_view text);
std::vector<double> readNumbers(std::string_view text, std::size_t fewest, std::size_t most);
/// "#RGB" or "#RRGGBB".
std::uint32_t readColor(std::string_view text);
/// An SVG transform list.
Matrix readTransform(std::string_view text);

} // namespace vesko::vg
