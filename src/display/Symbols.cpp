#include "display/Symbols.h"

#include "platform/core/Log.h"
#include "platform/vg/SymbolReader.h"

namespace vesko {
namespace {

/// A row that is a layout by itself is stored as the whole symbol that it is a part of. Asked for by its own name,
/// that symbol leaves its rows out, as its layout does: the screen lays out their copies itself.
std::shared_ptr<vg::DisplayObject> takeRow(const std::shared_ptr<vg::DisplayObject>& symbol, std::string_view name) {
    const auto* container = dynamic_cast<const vg::Container*>(symbol.get());
    if (!container) {
        return symbol;
    }
    std::shared_ptr<vg::DisplayObject> taken = symbol;
    for (const auto& part : container->descendants()) {
        const std::optional<std::string> row = part->property("layout");
        if (!row) {
            continue;
        }
        part->removeFromParent();
        if (row == name) {
            part->setClassName(name);
            taken = part;
        }
    }
    return taken;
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
    return takeRow(*symbol, name);
}

void reportMissingSymbol(std::string_view name) {
    logError("there is no symbol \"{}\" of the kind that is asked for", name);
}

} // namespace vesko
