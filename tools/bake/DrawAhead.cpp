/*
 * Draws rooms and listed symbols once and returns what was drawn as archive entries. A recording
 * is installed as the store of renderings, after which the drawing calls are made for their effect
 * on it and their results are dropped. The rooms come first, found by walking the archive, then
 * the lines of the list. At the end the recording is uninstalled and its contents are given
 * archive paths.
 */
#include "bake/DrawAhead.h"

#include "bake/BakeError.h"
#include "display/DisplayConverter.h"
#include "display/RenderingStore.h"
#include "display/Symbols.h"
#include "display/TextureConverter.h"
#include "platform/core/Number.h"
#include "platform/core/Services.h"
#include "platform/core/Text.h"

#include <fmt/format.h>
#include <map>
#include <sstream>

namespace vesko::bake {
namespace {

/// Keeps every drawing in memory, and finds them again, so that a document drawn twice is kept once.
class Recording : public vg::Renderings {
public:
    std::optional<vg::Rendering> find(const std::string& key) override {
        const auto found = _kept.find(key);
        return found == _kept.end() ? std::nullopt : vg::unpackRendering(found->second);
    }

    void keep(const std::string& key, const vg::Rendering& rendering) override {
        // A key that is already present keeps its first bytes, as emplace does not overwrite.
        _kept.emplace(key, vg::packRendering(rendering));
    }

    Archive::Files entries() const {
        Archive::Files files;
        for (const auto& [key, bytes] : _kept) {
            files.emplace(EmbeddedRendering.pathOf(key), bytes);
        }
        return files;
    }

private:
    std::map<std::string, std::string> _kept;
};

/// Each sprite of a room's object layer is one picture of its first frame, as the room builds it.
void drawRoom(const vg::Container& objectLayer) {
    for (const auto& child : objectLayer.children()) {
        if (!std::dynamic_pointer_cast<vg::Sprite>(child)) {
            continue;
        }
        // The frame is set before drawing, since a clip's picture depends on the frame it stands
        // at.
        if (const auto clip = std::dynamic_pointer_cast<vg::Clip>(child)) {
            clip->gotoAndStop(1);
        }
        DisplayConverter::generateSprite(*child);
    }
}

// Rooms are recognised by their make-up and not by name: a symbol counts as one if it has a
// container child called "objectLayer". Other symbols, and entries that give no container, are
// passed over without an error.
void drawRooms(const Archive& archive) {
    constexpr std::string_view SYMBOLS = ".symbols/";
    for (const auto& [path, bytes] : archive.entries()) {
        // A path is cut in two around the marker: "park.symbols/Gate" gives the registry "park"
        // and the symbol "Gate".
        const std::size_t split = path.find(SYMBOLS);
        if (split == std::string_view::npos) {
            continue;
        }
        const auto symbol = std::dynamic_pointer_cast<vg::Container>(
            findSymbol(path.substr(split + SYMBOLS.size()), AssetRegistry(path.substr(0, split))));
        const auto objectLayer = symbol ? symbol->childByName<vg::Container>("objectLayer") : nullptr;
        if (!objectLayer) {
            continue;
        }
        drawRoom(*objectLayer);
        // Where the players can walk is drawn too, though it is never shown.
        if (const auto floor = symbol->childByName("eventLayer")) {
            DisplayConverter::generateBitmapFromNativeSprite(*floor);
        }
    }
}

// Blank lines and comment lines draw nothing. In "image Gate 2 # big" the fourth word starts with
// "#", so it is taken for a comment; any other fourth word is an error.
void drawLine(std::string_view line, int number) {
    std::istringstream words{std::string(line)};
    std::string kind;
    std::string name;
    std::string scaleText;
    std::string rest;
    if (!(words >> kind) || kind.starts_with('#')) {
        return;
    }
    words >> name >> scaleText >> rest;
    const double scale = toNumber(scaleText);
    const auto symbol = findSymbol(name);
    const auto fail = [&](std::string_view why) {
        throw BakeError(fmt::format("line {} of the list of drawings, \"{}\": {}", number, line, why));
    };
    // Written as a negation so that a scale that is not a number is refused along with zero and
    // negative ones. An empty name is reported here, before the missing symbol that it also leads
    // to.
    if (name.empty() || !(scale > 0) || (!rest.empty() && !rest.starts_with('#'))) {
        fail("a kind, a symbol and a scale are expected");
    }
    if (!symbol) {
        fail("there is no such symbol");
    }
    if (kind == "image") {
        DisplayConverter::generateImage(*symbol, scale);
    } else if (kind == "texture") {
        DisplayConverter::generateTexture(*symbol, scale);
    } else if (kind == "sprite") {
        // The cast is made for whatever kind gets this far, but the branch is taken only for the
        // kind "button" with a real button. A button line naming another sort of symbol falls
        // through to the error at the end.
        DisplayConverter::generateSprite(*symbol, true, {}, {}, scale);
    } else if (const auto button = std::dynamic_pointer_cast<vg::Button>(symbol); kind == "button" && button) {
        DisplayConverter::generateButtonFromSimpleButton(*button);
    } else if (kind == "drawing") {
        TextureConverter::convert2Texture(*symbol, scale);
    } else {
        fail("the kind is none of image, texture, sprite, button and drawing, or the symbol is not a button");
    }
}

} // namespace

Archive::Files drawAhead(std::string_view art, std::string_view list) {
    // The archive is provided before anything is drawn, because the symbols are looked up in it.
    const Archive& archive = Services::current().provide(std::make_shared<Archive>(art));
    const auto recording = std::make_shared<Recording>();
    vg::useRenderings(recording);
    drawRooms(archive);
    int number = 0;
    // Blank and comment lines are counted too, so the number in an error is that of the line in
    // the list.
    for (const std::string& line : split(list, "\n")) {
        drawLine(trimmed(line), ++number);
    }
    vg::useRenderings(nullptr);
    return recording->entries();
}

} // namespace vesko::bake
