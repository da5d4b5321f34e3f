/*
 * Offers the bake steps as subcommands that make archives, content files or a PNG. `main` declares
 * them, and each has a callback that CLI11 runs from inside `parse` once the options are filled
 * in, so the work itself happens there and its exceptions surface there. All subcommands write
 * into the same `Options`; that works because a run accepts just one of them.
 */
#include "bake/BakeFiles.h"
#include "bake/Bakery.h"
#include "bake/DrawAhead.h"
#include "bake/Preview.h"
#include "display/AssetRegistry.h"
#include "platform/bitmap/Png.h"
#include "platform/core/Services.h"
#include "platform/io/Files.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace fs = std::filesystem;
using namespace vesko;
using namespace vesko::bake;

// This program makes the archive, so it has none of its own.
std::string_view vesko::embeddedArchive() {
    return {};
}

namespace {

struct Options {
    fs::path assets = "assets";
    fs::path output;
    fs::path folder;
    fs::path cache;
    std::vector<fs::path> recipe;
    std::vector<fs::path> inputs;
    std::vector<std::pair<std::string, fs::path>> embedded;
    fs::path list;
    int scale = 1;
};

// The data folder is pointed at a scratch folder beside the output before the `Bakery` is made:
// for an output called a.bin it is a.bin.work. It is removed once the archive is written.
void bakeFolder(const Options& options) {
    const fs::path scratch = options.output.string() + ".work";
    files().setDataDir(scratch);
    Bakery bakery(options.assets, BakeCache(options.cache, options.recipe));
    writeIfChanged(options.output, Archive::pack(bakery.bakeFolder(options.folder)));
    fs::remove_all(scratch);
}

// Here the output is a folder, and each result becomes a file of its own in it instead of an entry
// in one archive.
void bakeContent(const Options& options) {
    Bakery bakery(options.assets, BakeCache(options.cache, options.recipe));
    for (const auto& [path, bytes] : bakery.bakeContent(options.folder)) {
        writeIfChanged(options.output / path, bytes);
    }
}

void pack(const Options& options) {
    Archive::Files all;
    // There may be no archives at all; `--embed` alone is enough to fill the result.
    for (const fs::path& path : options.inputs) {
        merge(all, unpack(readFile(path)));
    }
    for (const auto& [registry, path] : options.embedded) {
        // The registry decides the path inside the archive from the file name without folder and
        // extension, so x/logo.png is entered as "logo".
        merge(all, {{AssetRegistry(registry).pathOf(path.stem().string()), readFile(path)}});
    }
    writeIfChanged(options.output, Archive::pack(all));
}

// The result holds all entries of the given archive plus the new drawings. `drawAhead` gets the
// archive still packed. `front()` needs no check, because the option demands exactly one value.
void draw(const Options& options) {
    const std::string art = readFile(options.inputs.front());
    Archive::Files all = unpack(art);
    merge(all, drawAhead(art, readFile(options.list)));
    writeIfChanged(options.output, Archive::pack(all));
}

void preview(const Options& options) {
    SourceTree tree(options.assets);
    writeIfChanged(options.output, encodePng(drawPreview(tree, options.inputs, options.scale)));
}

// The callback keeps a reference to `options`, so they must live until `parse` has returned. The
// returned command belongs to `app`. Since `--output` and `--assets` are added to each command and
// not to the program, they are given after the command's name.
CLI::App& addCommand(CLI::App& app, const char* name, const char* help, void (*run)(const Options&), Options& options) {
    CLI::App& command = *app.add_subcommand(name, help);
    command.add_option("-o,--output", options.output, "What to write")->required();
    command.add_option("--assets", options.assets, "The folder of all sources")->capture_default_str();
    command.callback([run, &options] { run(options); });
    return command;
}

void addFolderOptions(CLI::App& command, Options& options) {
    command.add_option("folder", options.folder, "A folder inside the sources")->required();
    command.add_option("--cache", options.cache, "Where results are kept for next time")->required();
    command.add_option("--recipe", options.recipe, "Files whose change makes the kept results stale");
}

} // namespace

int main(int argc, char** argv) {
    // Made first and therefore destroyed last, after the options and the parser.
    const Services services;
    Options options;
    CLI::App app("Bakes the sources in assets/; see docs/art.md.");
    app.require_subcommand(1);

    addFolderOptions(addCommand(app, "folder", "Bake symbols and fonts into an archive", bakeFolder, options), options);
    addFolderOptions(addCommand(app, "content", "Bake a tree of the content server", bakeContent, options), options);

    CLI::App& packCommand = addCommand(app, "pack", "Join archives and other files into one archive", pack, options);
    packCommand.add_option("archives", options.inputs);
    // Each use takes its values in pairs, a registry and then a file, and it may be repeated.
    packCommand.add_option("--embed", options.embedded, "A registry, and a file to put into it");

    CLI::App& drawCommand =
        addCommand(app, "draw", "Add the drawings of what the client draws the same on every run", draw, options);
    // `inputs` is a list because other commands take several files; this one limits it to a single
    // value.
    drawCommand.add_option("archive", options.inputs, "The archive that the client links")->required()->expected(1);
    drawCommand.add_option("--list", options.list, "What the client draws whole, and at which scale")->required();

    CLI::App& previewCommand = addCommand(app, "preview", "Draw sources onto one PNG to look at", preview, options);
    previewCommand.add_option("sources", options.inputs)->required();
    previewCommand.add_option("--scale", options.scale)->check(CLI::Range(1, 8));

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
    return 0;
}
