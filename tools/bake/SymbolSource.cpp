/*
 * Loads one SVG source with its pieces copied in by SymbolExpander, keeps the result as text, and
 * turns that text into display objects or pixels on request. The constructor does the work that
 * needs the source tree; fingerprint, instantiate and draw go by the stored members alone.
 */
#include "bake/SymbolSource.h"

#include "bake/BakeError.h"
#include "bake/SymbolExpander.h"
#include "platform/core/Number.h"
#include "platform/io/Xml.h"
#include "platform/vg/Picture.h"
#include "platform/vg/SymbolReader.h"

#include <fmt/format.h>

namespace vesko::bake {
namespace {

SymbolSource::Product readProduct(std::string_view word) {
    // pugixml gives an empty string for a missing attribute, so a root without bake is a plain
    // symbol.
    if (word.empty()) {
        return SymbolSource::Product::Symbol;
    }
    if (word == "layout") {
        return SymbolSource::Product::Layout;
    }
    if (word == "picture") {
        return SymbolSource::Product::Picture;
    }
    throw BakeError(fmt::format("bake=\"{}\" is neither \"layout\" nor \"picture\"", word));
}

} // namespace

SymbolSource::SymbolSource(SourceTree& tree, const std::filesystem::path& path) : _name(path.stem().string()) {
    const SourceFile& file = tree.file(path);
    _registry = tree.registryOf(file);
    _product = readProduct(file.root().attribute("bake").value());

    const pugi::xml_document expanded = SymbolExpander::expand(tree, file);
    const pugi::xml_node root = expanded.document_element();
    _svg = toXmlText(root);
    if (root.attribute("width") && root.attribute("height")) {
        _canvas = {0, 0, toInt(root.attribute("width").value()), toInt(root.attribute("height").value())};
    }
}

std::string SymbolSource::fingerprint() const {
    // Width and height need no field of their own, since they stand on the root in _svg. The
    // product goes in as its number (Layout is 1), so reordering the enumerators changes
    // fingerprints.
    return fmt::format("{}\n{}\n{}\n{}", _registry, _name, static_cast<int>(_product), _svg);
}

std::shared_ptr<vg::DisplayObject> SymbolSource::instantiate() const {
    const auto symbol = vg::readSymbol(_svg, _name);
    if (!symbol) {
        throw BakeError(symbol.error());
    }
    return *symbol;
}

Bitmap SymbolSource::draw() const {
    const auto symbol = instantiate();
    Bitmap picture = vg::rasterize(*symbol, _canvas ? *_canvas : enclosingPixels(symbol->bounds()));
    if (picture.isEmpty()) {
        throw BakeError("the picture is empty, or too large");
    }
    return picture;
}

} // namespace vesko::bake
