/*
 * Decides whether a path names displayable art and puts that art on the stage. Both functions
 * split the path through ArtPath and try a baked layout first, then a symbol. showArt registers
 * the fonts before it loads anything, lets frames run until the layout stands, and only then
 * measures and centres it.
 */
#include "drive/ArtViewer.h"

#include "display/DisplayConverter.h"
#include "display/EmbeddedFonts.h"
#include "display/Symbols.h"
#include "drive/Driver.h"
#include "platform/window/Runtime.h"

#include <fmt/core.h>

namespace vesko::drive {

namespace {

constexpr std::string_view FONTS[] = {"VAG Round", "VAGRounded BT", "ArialBMF", "BigVAG"};
/// Both white and dark art stand out from it.
constexpr std::uint32_t BACKDROP = 0x8FA9BF;
/// A layout is built a moment after it has been asked for.
constexpr double BUILD_SECONDS = 0.5;

struct ArtPath {
    // Splits at the first slash: "UI/Panel" gives registry "UI" and name "Panel". Without a slash,
    // find returns npos, and npos + 1 wraps to 0, so the name is the whole path.
    explicit ArtPath(std::string_view path)
        : registry(path.find('/') == path.npos ? EmbeddedAsset : AssetRegistry(path.substr(0, path.find('/')))),
          name(path.substr(path.find('/') + 1)) {}

    AssetRegistry registry;
    // A view into the caller's text, which has to outlive it.
    std::string_view name;
};

} // namespace

bool isArt(std::string_view path) {
    const ArtPath art(path);
    return DisplayConverter::create(art.name, art.registry) || art.registry.findSymbol(art.name);
}

std::optional<Failure> showArt(std::string_view path) {
    const auto [registry, name] = ArtPath(path);

    for (const std::string_view font : FONTS)
        registerEmbeddedFont(font);
    Stage& stage = runtime().stage();
    stage.setColor(BACKDROP);

    const auto art = stage.addNew<Sprite>();
    if (DisplayConverter::loadXML(name, DisplayConverter::FILES_EMBEDDED, "", registry))
        DisplayConverter::reCreateSprite(name, true, art, {}, "", registry);
    else if (const auto symbol = findSymbol(name, registry))
        DisplayConverter::generateSprite(*symbol, true, art);
    else
        return Failure{fmt::format("there is no layout or symbol called '{}'", path)};
    Driver().wait(BUILD_SECONDS);

    const Rect box = art->bounds();
    // Art that is smaller in even one direction is centred in both. On a stage 1000 wide, a box
    // 201 wide at x 0 shifts by 399.5, floored to 399 to stay on whole pixels.
    if (box.width < stage.stageWidth() || box.height < stage.stageHeight()) {
        const Point shift = stage.area().center() - box.center();
        art->setPosition(std::floor(art->x() + shift.x), std::floor(art->y() + shift.y));
    }
    return std::nullopt;
}

} // namespace vesko::drive
