#include "devserver/features/Portraits.h"

#include "devserver/Server.h"

#include <fstream>
#include <sstream>

namespace vesko::devserver {

namespace {

constexpr std::string_view FOLDER = "/mobile/zuzezozerurer/";
constexpr std::string_view SIZES[] = {"80x80", "162x173"};
/// Whose picture the bake makes for players who have none of their own.
constexpr std::string_view NEWCOMER = "_default";
constexpr std::string_view SUFFIX = ".png";

std::optional<std::string> readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

} // namespace

Portraits::Portraits(Server& server) : Feature(server) {
    server.web().addRoute(std::string(FOLDER), [this](const std::string& path) -> std::optional<Page> {
        // SIZE/NAME.png, where NAME is an account's.
        const std::string_view rest = std::string_view(path).substr(FOLDER.size());
        const std::size_t slash = rest.find('/');
        if (slash == std::string_view::npos || !rest.ends_with(SUFFIX))
            return std::nullopt;
        const std::string_view size = rest.substr(0, slash);
        const std::string name(rest.substr(slash + 1, rest.size() - slash - 1 - SUFFIX.size()));
        if (std::ranges::find(SIZES, size) == std::end(SIZES) || !_server.world().findAccount(name))
            return std::nullopt;

        const std::filesystem::path folder = _server.options().contentFolder / FOLDER.substr(1) / size;
        // The content folder serves those who have a picture of their own.
        if (std::filesystem::exists(folder / (name + std::string(SUFFIX))))
            return std::nullopt;
        const auto bytes = readFile(folder / (std::string(NEWCOMER) + std::string(SUFFIX)));
        if (!bytes)
            return std::nullopt;
        return Page{*bytes, "image/png"};
    });
}

} // namespace vesko::devserver
