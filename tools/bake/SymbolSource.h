#pragma once

#include "bake/SourceTree.h"
#include "platform/vg/DisplayObject.h"

namespace vesko::bake {

/// One SVG source, with its kit pieces and nested symbols copied in. Throws `BakeError`.
class SymbolSource {
public:
    enum class Product { Symbol, Layout, Picture };

    SymbolSource(SourceTree& tree, const std::filesystem::path& path);

    const std::string& name() const { return _name; }
    const std::string& registry() const { return _registry; }
    Product product() const { return _product; }
    const std::string& svg() const { return _svg; }
    /// Everything that the baked result depends on.
    std::string fingerprint() const;

    std::shared_ptr<vg::DisplayObject> instantiate() const;
    /// The box that the root's `width` and `height` give, if it has them.
    const std::optional<IntRect>& canvas() const { return _canvas; }
    /// As a plain picture: its canvas, or else all that it paints.
    Bitmap draw() const;

private:
    std::string _name;
    std::string _registry;
    Product _product;
    std::string _svg;
    std::optional<IntRect> _canvas;
};

} // namespace vesko::bake
