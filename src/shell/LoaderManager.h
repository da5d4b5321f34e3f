#pragma once

#include "platform/core/Object.h"

#include <functional>
#include <string_view>

namespace vesko {

/// A developer's check that the content server has the ghost game's module. It fetches the file and reports on it.
/// Downloaded code is never run.
class LoaderManager final : public Object {
public:
    using LogFunction = std::function<void(std::string_view)>;

    static LoaderManager& i();

    void setLogFunc(LogFunction logFunc) { _logFunc = std::move(logFunc); }
    /// A failed download is ignored.
    void init();

private:
    void log(std::string_view line) const;

    LogFunction _logFunc;
};

} // namespace vesko
