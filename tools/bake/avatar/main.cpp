/*
 * Bakes the avatar sources into content files, a skin-tone palette or a picture of outfits, as the
 * subcommand says. The options are parsed into one `Options`, the whole `Wardrobe` is loaded from
 * the sources, and the chosen branch draws from it and writes the output. An exception from any of
 * these later steps ends the program with one line on stderr and status 1.
 */
#include "bake/BakeCache.h"
#include "bake/BakeFiles.h"
#include "bake/SourceTree.h"
#include "bake/avatar/ContentBake.h"
#include "bake/avatar/FittingSheet.h"
#include "bake/avatar/SkinPalette.h"
#include "bake/avatar/Source.h"
#include "platform/bitmap/Png.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

// The archive is made after this program has run.
std::string_view vesko::embeddedArchive() {
    return {};
}

namespace {

using namespace vesko;
using namespace vesko::bake;
using namespace vesko::bake::avatar;
namespace fs = std::filesystem;

/// The name under which the stand-in finds the portraits of players who have none of their own.
constexpr std::string_view NEWCOMER = "_default";

struct Options {
    fs::path sources = "assets/avatar";
    fs::path output;

    fs::path world;
    fs::path cache;
    std::vector<fs::path> recipe;

    std::vector<std::string> outfits;
    std::string poses;
    double scale = 2;
};

// The key for the cache is the name and the bytes of every source file, so renaming a file counts
// as a change too.
void bakeContent(const Wardrobe& wardrobe, const Options& options) {
    std::string sources;
    for (const fs::path& file : SourceTree::filesBelow(options.sources)) {
        sources += file.filename().string() + readFile(file);
    }
    const BakeCache cache(options.cache, options.recipe);
    Archive::Files files = cache.get(sources, [&] { return bakeWardrobe(wardrobe); });

    // A portrait's key adds the markup of its look, so editing one account leaves the keys of the
    // others alone. The player's name needs no extra place in it: an account's markup contains the
    // name, and the newcomer's is fixed.
    const auto addPortraits = [&](std::string_view player, pugi::xml_node look) {
        merge(files, cache.get(sources + toMarkup(look), [&] { return bakePortraits(wardrobe, player, look); }));
    };
    addPortraits(NEWCOMER, wardrobe.newcomer());
    const pugi::xml_document world = loadXml(options.world);
    for (const pugi::xml_node account : world.document_element().child("accounts").children("account")) {
        addPortraits(account.attribute("name").value(), account);
    }

    // Writing starts when everything is baked, so an error while baking leaves the output folder
    // as it was.
    for (const auto& [path, bytes] : files) {
        writeIfChanged(options.output / path, bytes);
    }
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Bakes the avatar sources; docs/art.md describes them.");
    app.require_subcommand(1);
    // Lets `--sources` and `--output`, which belong to the program itself, also stand after the
    // subcommand's name.
    app.fallthrough();
    app.add_option("--sources", options.sources, "The folder of the avatar sources")->capture_default_str();
    app.add_option("-o,--output", options.output, "The content folder, or the PNG file to write")->required();

    CLI::App* content = app.add_subcommand("content", "Sheets, previews, configuration files and portraits");
    content->add_option("--world", options.world, "The stand-in's data file, whose accounts get portraits")->required();
    content->add_option("--cache", options.cache, "Where earlier results are kept")->required();
    content->add_option("--recipe", options.recipe, "Files whose change makes those results stale");

    const CLI::App* palette = app.add_subcommand("palette", "The skin-tone palette that the client carries");

    CLI::App* tryOn = app.add_subcommand("try", "A picture of outfits in several poses, to look at");
    tryOn->add_option("outfits", options.outfits, "Each a list of item names, separated by commas")->required();
    tryOn->add_option("--poses", options.poses, "Pose names, separated by commas; all without");
    tryOn->add_option("--scale", options.scale, "Magnification")->check(CLI::Range(0.5, 8.0))->capture_default_str();

    // Returns from `main` on a bad option, and also after `--help`, with the status that CLI11
    // gives.
    CLI11_PARSE(app, argc, argv);

    try {
        options.output = fs::absolute(options.output);
        // Loaded for every subcommand, so even the palette, which needs the tones alone, fails on
        // a broken item row.
        const Wardrobe wardrobe(options.sources);
        if (content->parsed()) {
            bakeContent(wardrobe, options);
        } else if (palette->parsed()) {
            // Exactly one subcommand is required, so the branch after this one can only be `try`.
            writeIfChanged(options.output, encodePng(skinPalette(wardrobe.tones())));
        } else {
            // Without `--poses` the list of words is empty, which stands for all poses.
            const Bitmap sheet = fittingSheet(wardrobe, options.outfits, words(options.poses), options.scale);
            writeIfChanged(options.output, encodePng(sheet));
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "vesko-bake-avatars: {}\n", error.what());
        return 1;
    }
}
