/*
 * Turns one source into archive entries by building its display objects, letting the client's
 * writers put files into storage folders, and reading those files back. `bakeSymbol` chooses by
 * product: a picture is one PNG and ends there, while the others get the symbol's measured text,
 * an atlas set for each object with `atlas` and, for a layout, the entries of `bakeLayout`. Both
 * helpers work on the same instantiated symbol, so the state in which one leaves it is what the
 * next one finds.
 */
#include "bake/SymbolBake.h"

#include "bake/BakeError.h"
#include "bake/BakeFiles.h"
#include "display/DisplayConverter.h"
#include "display/emberwick/Emberwick.h"
#include "platform/bitmap/Png.h"
#include "platform/core/Number.h"
#include "platform/io/Files.h"
#include "platform/io/Xml.h"
#include "platform/vg/SymbolReader.h"

#include <fmt/format.h>

#include <algorithm>

namespace vesko::bake {
namespace {

constexpr const char* DEFAULT_FPS = "60";

using ObjectPointer = std::shared_ptr<vg::DisplayObject>;

/// The symbol and everything in it that has the property.
std::vector<ObjectPointer> objectsWith(std::string_view property, const ObjectPointer& symbol) {
    const auto* container = dynamic_cast<const vg::Container*>(symbol.get());
    std::vector<ObjectPointer> objects = container ? container->descendants() : std::vector<ObjectPointer>{};
    objects.insert(objects.begin(), symbol);
    std::erase_if(objects, [property](const ObjectPointer& object) { return !object->property(property); });
    return objects;
}

/// The names that lead from the symbol's root down to `object`.
std::vector<std::string> namesDownTo(const vg::DisplayObject* object) {
    std::vector<std::string> names;
    // The root has no parent and adds no name, so the symbol itself gives an empty list, and `b`
    // inside `a` gives `a`, `b`. `bakeLayout` follows these names through the written XML.
    for (; object->parent(); object = object->parent()) {
        names.insert(names.begin(), object->name());
    }
    return names;
}

Archive::Files bakeAtlas(const ObjectPointer& object) {
    const std::string name = *object->property("atlas");
    const double fps = toNumber(object->property("fps").value_or(DEFAULT_FPS));
    const auto clip = std::dynamic_pointer_cast<vg::Clip>(object);
    // Written as `!(fps > 0)` so that NaN is refused too; `fps <= 0` would let it through.
    if (!clip || !(fps > 0)) {
        throw BakeError(fmt::format("the atlas \"{}\" needs a clip (`frames`) and an `fps` above 0", name));
    }
    Emberwick builder(name);
    builder.addMovieClip(name, clip, fps);
    builder.generateGpuAssets();
    // Baking has moved the clip, and a clip around it may be baked next.
    clip->gotoAndStop(1);

    const Folder folder = files().storage().sub(Emberwick::defaultStorageDirectory);
    // Emptied first, because every file found here after the save becomes an entry; what an
    // earlier atlas left would be archived with this one.
    std::filesystem::remove_all(folder.path());
    if (!builder.saveToCache(folder)) {
        throw BakeError(fmt::format("the atlas \"{}\" cannot be written", name));
    }
    Archive::Files entries;
    for (const std::filesystem::path& path : SourceTree::filesBelow(folder.path())) {
        entries[EmbeddedEmberWick.pathOf(Emberwick::registryEntryOf(path.filename().string()))] = readFile(path);
    }
    return entries;
}

/// The symbol as the client reads it: with each shape measured here rather than on every start.
std::string measuredSvg(const SymbolSource& source) {
    const auto svg = vg::withMeasures(source.svg());
    if (!svg) {
        throw BakeError(svg.error());
    }
    return *svg;
}

Archive::Files bakeLayout(const SymbolSource& source, const ObjectPointer& symbol, const std::string& svg) {
    const AssetRegistry registry(source.registry());
    std::map<std::string, std::vector<std::string>> rows;
    for (const ObjectPointer& row : objectsWith("layout", symbol)) {
        rows.emplace(*row->property("layout"), namesDownTo(row.get()));
    }
    if (!DisplayConverter::saveSprite(*symbol, true)) {
        throw BakeError("the layout cannot be written: a name in it is no file name");
    }
    const Folder folder = DisplayConverter::storageFolder();
    const std::string layout = readFile(folder.path() / (source.name() + ".xml"));

    Archive::Files entries;
    for (const std::string& key : LayoutNode::parse(layout).value().pieceKeys()) {
        const std::optional<std::string> piece = folder.read(key + ".png");
        if (!piece) {
            throw BakeError(fmt::format("a full stop cuts the name of the piece \"{}\" short", key));
        }
        entries[registry.pathOf(key)] = *piece;
    }

    const XmlDocument document = XmlDocument::parse(layout).value();
    std::vector<std::pair<std::size_t, pugi::xml_node>> taken;
    for (const auto& [rowName, names] : rows) {
        pugi::xml_node node = document.root();
        for (const std::string& name : names) {
            // A name that is not found gives a null node, whose children and attributes are empty
            // as well, so the `type` check below catches it without a test at each step.
            node = node.find_child_by_attribute("name", name.c_str());
        }
        if (std::string_view(node.attribute("type").value()) != "sprite") {
            throw BakeError(fmt::format("layout=\"{}\" is not on a sprite of the layout", rowName));
        }
        // Rows are written out while the document is still whole, so a row that contains another
        // keeps it in its own entry. That is why the removal waits for a loop of its own.
        entries[registry.pathOf(rowName)] = toIndentedXml(node);
        // The text of the whole symbol is stored again under the row's name, not just the row's
        // part of it.
        entries[registry.symbolPathOf(rowName)] = svg;
        taken.emplace_back(names.size(), node);
    }
    // The screen lays out the copies of a row itself, so the layout leaves the row out; its pieces stay in the layout's
    // group, where the row names them. The deepest go first, so that a row inside another is still there to go.
    std::ranges::sort(taken, std::greater{}, [](const auto& row) { return row.first; });
    for (const auto& [depth, node] : taken) {
        node.parent().remove_child(node);
    }
    // Without rows nothing was taken out, so the writer's text is kept as it is.
    entries[registry.pathOf(source.name())] = rows.empty() ? layout : toIndentedXml(document.root());
    return entries;
}

} // namespace

Archive::Files bakeSymbol(const SymbolSource& source) {
    const AssetRegistry registry(source.registry());
    if (source.product() == SymbolSource::Product::Picture) {
        return {{registry.pathOf(source.name()), encodePng(source.draw())}};
    }
    const ObjectPointer symbol = source.instantiate();
    const std::string svg = measuredSvg(source);
    Archive::Files entries{{registry.symbolPathOf(source.name()), svg}};
    // The atlases come before the layout: `bakeAtlas` leaves its clip on frame 1, and there the
    // layout writer finds it.
    for (const ObjectPointer& clip : objectsWith("atlas", symbol)) {
        merge(entries, bakeAtlas(clip));
    }
    if (source.product() == SymbolSource::Product::Layout) {
        merge(entries, bakeLayout(source, symbol, svg));
    }
    return entries;
}

} // namespace vesko::bake
