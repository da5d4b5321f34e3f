/*
 * Fetches one fixed file from the content server and reports its size through a log function,
 * which may be unset; the bytes are dropped once they are counted.
 */
#include "shell/LoaderManager.h"

#include "common/LorvaneConfig.h"
#include "platform/core/Services.h"
#include "platform/net/Http.h"

#include <fmt/core.h>

namespace vesko {

namespace {

constexpr std::string_view MODULE_PATH = "/mobile/zuzezozerurer/assets/halloween2011_mg2.so";

} // namespace

LoaderManager& LoaderManager::i() {
    return instance<LoaderManager>();
}

void LoaderManager::init() {
    log("init");
    const Address address = Address(LorvaneConfig::i().FILE_SERVER).path(MODULE_PATH);
    http().get(this, address, [this, address](Result<std::string> body) {
        // After a failure the log holds "init" and no further line.
        if (!body)
            return;
        log("load Complete");
        log(fmt::format("{}: {} bytes, not run", address.text(), body->size()));
    });
}

void LoaderManager::log(std::string_view line) const {
    if (_logFunc)
        _logFunc(line);
}

} // namespace vesko
