/*
 * Holds the one shared settings object, which starts out with the local login host on all six
 * endpoints. createStorageFolder derives the layout path from ASSET_MODE, and usesLayouts reads
 * the same mode, so its answer may differ before and after that call.
 */
#include "common/LorvaneConfig.h"

#include "common/util/Util.h"
#include "platform/core/Services.h"
#include "platform/io/Files.h"

namespace vesko {

namespace {

constexpr const char* DEFAULT_LOGIN_HOST = "127.0.0.1";

} // namespace

LorvaneConfig& LorvaneConfig::i() {
    return instance<LorvaneConfig>();
}

LorvaneConfig::LorvaneConfig() {
    setLoginHosts(DEFAULT_LOGIN_HOST, DEFAULT_LOGIN_HOST);
}

void LorvaneConfig::setLoginHosts(const std::string& first, const std::string& second) {
    LOGIN_SERVER_LIST = {
        {first, 9001, "l11"},  {first, 9002, "l12"},  {first, 9003, "l13"},
        {second, 9001, "l21"}, {second, 9002, "l22"}, {second, 9003, "l23"},
    };
}

LoginEndpoint LorvaneConfig::LOGIN_SERVER_OBJ() {
    Util::shuffle(LOGIN_SERVER_LIST);
    // An empty list gives an endpoint with no hostname and port 0, since front() needs at least
    // one entry.
    return LOGIN_SERVER_LIST.empty() ? LoginEndpoint{} : LOGIN_SERVER_LIST.front();
}

void LorvaneConfig::createStorageFolder() {
    // On Android this replaces any mode set earlier; elsewhere the mode stays and only selects the
    // path.
    if (Util::isAndroid())
        ASSET_MODE = AssetMode::FILES_IN_STORAGE_DIRECTORY;

    if (ASSET_MODE == AssetMode::FILES_IN_APPLICATION_DIRECTORY)
        ORIGIN_STORAGE_PATH = files().application().path() / AssetMode::PARENT_FOLDER / AssetMode::STORAGE_FOLDER;
    else
        ORIGIN_STORAGE_PATH = files().cache().path() / AssetMode::STORAGE_FOLDER;
}

bool LorvaneConfig::usesLayouts() const {
    return ASSET_MODE == AssetMode::FILES_IN_STORAGE_DIRECTORY ||
           ASSET_MODE == AssetMode::FILES_IN_APPLICATION_DIRECTORY;
}

void LorvaneConfig::setWorldActive(bool active) {
    // Setting the current value again announces nothing, so listeners hear real changes only.
    if (active == _worldActive)
        return;
    worldActiveChanging.dispatch(active);
    _worldActive = active;
}

} // namespace vesko
