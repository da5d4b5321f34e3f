#pragma once

#include "platform/core/Services.h"
#include "platform/net/Address.h"

#include <functional>
#include <optional>

namespace vesko::halloween {

/// Where the module was loaded from, and the page around it. The host fills this in before it starts the module.
struct WebPage {
    /// Calls a function of the page; none when the call fails.
    using ScriptBridge =
        std::function<std::optional<std::string>(std::string_view function, const std::vector<std::string>& arguments)>;

    static WebPage& i() { return instance<WebPage>(); }

    /// The root beneath which the module's own files are asked for.
    const Address& contentRoot() const { return site.host() == "localhost" ? developmentServer : site; }

    Address site;
    /// Serves the files when the module is run from "localhost", outside its site.
    Address developmentServer{"http://127.0.0.1:8090"};
    /// Empty outside a web page.
    ScriptBridge scriptBridge;
};

} // namespace vesko::halloween
