/*
 * Serves the players' pictures over the web, drawing them on demand. The route takes size and
 * account name from the path and asks portraitsOf for a drawing of the account's current look. If
 * there is none, it leaves the request to the content folder or answers with the newcomer's
 * picture. The wardrobe is read at most once, and drawings are kept by look, so accounts that look
 * alike share one.
 */
#include "devserver/features/Portraits.h"

#include "bake/avatar/Wardrobe.h"
#include "devserver/Server.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <fstream>
#include <sstream>

namespace vesko::devserver {

namespace {

// Both the route and, without its first slash, the path below the content folder.
constexpr std::string_view FOLDER = "/mobile/zuzezozerurer/";
constexpr std::string_view CARD_SIZE = "80x80";
constexpr std::string_view BUDDY_SIZE = "162x173";
/// Whose picture the bake makes for players whose look cannot be drawn.
constexpr std::string_view NEWCOMER = "_default";
constexpr std::string_view SUFFIX = ".png";

// Nothing when the file cannot be opened; an empty file gives an empty string. Binary mode keeps
// the picture's bytes as they are.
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
        // For "80x80/star.png" the length is 14 - 5 - 1 - 4 = 4, which gives "star". The suffix
        // holds no slash, so the length cannot fall below 0.
        const std::string name(rest.substr(slash + 1, rest.size() - slash - 1 - SUFFIX.size()));
        const Account* account = _server.world().findAccount(name);
        if ((size != CARD_SIZE && size != BUDDY_SIZE) || !account)
            return std::nullopt;

        if (const bake::avatar::Portraits* drawn = portraitsOf(*account))
            return Page{size == CARD_SIZE ? drawn->card : drawn->buddy, "image/png"};
        // The first slash has to go: joining a path with an absolute one would drop the content
        // folder.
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

Portraits::~Portraits() = default;

const bake::avatar::Portraits* Portraits::portraitsOf(const Account& account) {
    // The flag is set before the attempt, so sources that fail to load are not tried again and
    // every later call returns null.
    if (!std::exchange(_wardrobeRead, true)) {
        try {
            _wardrobe = std::make_unique<bake::avatar::Wardrobe>(_server.options().avatarSources);
        } catch (const std::exception&) {
            _wardrobe = nullptr;
        }
    }
    if (!_wardrobe)
        return nullptr;

    std::vector<std::string> wears;
    for (const OwnedItem& item : account.worn) {
        try {
            // Called only to see whether it throws; the result is not needed.
            _wardrobe->item(item.item->name);
            wears.push_back(item.item->name);
        } catch (const std::exception&) {
            // The client does without what it cannot draw, and so does the picture.
        }
    }
    // Made after the items that cannot be drawn have dropped out, so two looks that differ only in
    // those share a drawing. The order of the items counts: the same clothes in another order are
    // drawn anew.
    const std::string key =
        fmt::format("{} {} {} {}", account.gender, account.skin, account.eye, fmt::join(wears, " "));
    // Pointers into the map stay valid as further looks are added, so callers may hold the result.
    if (const auto drawn = _drawn.find(key); drawn != _drawn.end())
        return &drawn->second;
    try {
        const auto skin = static_cast<unsigned>(account.skin);
        return &_drawn.emplace(key, bake::avatar::drawPortraits(*_wardrobe, account.gender, skin, account.eye, wears))
                    .first->second;
    } catch (const std::exception&) {
        // A failure is not remembered; the next request for this look tries again.
        return nullptr;
    }
}

} // namespace vesko::devserver
