/*
 * Stands in front of the web server's files and decides for each path whether to pass or to spoil
 * it. An empty optional leaves the request alone; a page replaces the answer. Seed and share are
 * atomic, as a test may change them while requests are served.
 */
#include "SpoiledContent.h"

#include <fstream>
#include <random>
#include <sstream>

namespace vesko {

// The route holds `this`, so the object must outlive the requests and must not move.
SpoiledContent::SpoiledContent(devserver::WebServer& web, std::filesystem::path folder) : _folder(std::move(folder)) {
    web.addRoute("/", [this](const std::string& path) { return serve(path); });
}

std::optional<devserver::Page> SpoiledContent::serve(const std::string& path) const {
    // The web server's threads ask, so each path draws from a generator of its own.
    std::mt19937_64 draws(std::hash<std::string>()(path) ^ _seed.load());
    std::uniform_real_distribution<double> unit(0, 1);
    // The draw can be 0 itself, so `>=` is what keeps a share of 0 from spoiling anything.
    if (unit(draws) >= _share.load())
        return std::nullopt;

    std::string body;
    const std::filesystem::path file = _folder / std::filesystem::path(path).relative_path();
    if (path.find("..") == std::string::npos && std::filesystem::is_regular_file(file)) {
        std::ifstream stream(file, std::ios::binary);
        std::ostringstream bytes;
        bytes << stream.rdbuf();
        body = bytes.str();
    }
    // Ten bytes give 0 to 9, so a cut there loses at least one byte. The check for an empty body
    // avoids a remainder by zero.
    const auto at = [&] { return body.empty() ? 0 : static_cast<std::size_t>(draws() % body.size()); };

    devserver::Page page;
    page.contentType = "application/octet-stream";
    switch (draws() % 7) {
    case 0:
        return devserver::Page{.status = 404};
    case 1:
        return devserver::Page{.body = "<html>oops</html>", .status = 500};
    case 2:
        break;
    case 3:
        page.body = body.substr(0, at());
        break;
    case 4:
        page.body = body;
        for (int spoilt = 0; spoilt < 8 && !body.empty(); ++spoilt)
            page.body[at()] = static_cast<char>(draws());
        break;
    case 5:
        page.body = body.substr(0, body.size() / 2) + "<<<\xFF\xFE" + std::string(512, '\0');
        break;
    default:
        for (std::size_t count = draws() % 4096; count > 0; --count)
            page.body.push_back(static_cast<char>(draws()));
        break;
    }
    return page;
}

} // namespace vesko
