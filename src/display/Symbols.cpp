#include "display/Symbols.h"

#include "platform/core/Log.h"
#include "platform/vg/SymbolReader.h"

namespace vesko {
namespace {

/// A row that is a layout by itself is stored as the whole symbol that it is a part of.
std::shared_ptr<vg::DisplayObject> takeRow(const vg::DisplayObject& symbol, std::string_view name) {
    const auto* container = dynamic_cast<const vg::Container*>(&symbol);
    if (!container) {
        return nullptr;
    }
    for (const auto& part : container->descendants()) {
        if (part->property("layout") == name) {
            part->removeFromParent();
            part->setClassName(name);
            return part;
        }
    }
    return nullptr;
}

} // namespace

std::shared_ptr<vg::DisplayObject> findSymbol(std::string_view name, AssetRegistry registry) {
    const std::optional<std::string_view> svg = registry.findSymbol(name);
    if (!svg) {
        return nullptr;
    }
    const auto symbol = vg::readSymbol(*svg, name);
    if (!symbol) {
        logError("the symbol \"{}\" cannot be read: {}", name, symbol.error());
        return nullptr;
    }
    const auto row = takeRow(**symbol, name);
    return row ? row : *symbol;
}

void reportMissingSymbol(std::string_view name) {
    logError("there is no symbol \"{}\" of the kind that is asked for", name);
}

} // namespace vesko
