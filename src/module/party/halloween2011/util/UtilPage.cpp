/*
 * Joins the module to the page around it. Stored values go through UserSettings, while page
 * cookies and sized pop-ups go through the script bridge. Without a bridge, a cookie reads as
 * empty and a pop-up opens through the runtime.
 */
#include "module/party/halloween2011/util/Util.h"

#include "module/party/halloween2011/util/UserSettings.h"
#include "module/party/halloween2011/util/WebPage.h"
#include "platform/window/Runtime.h"

namespace vesko::halloween::Util {

namespace {

/// Both the launch parameter and the query flag.
constexpr std::string_view PORTAL = "portal";

} // namespace

std::optional<std::string> getClientCookieValue(std::string_view key) {
    return UserSettings::getClientCookieValue(key);
}

bool setClientCookieValue(std::string_view key, std::string_view value) {
    return UserSettings::setClientCookieValue(key, value);
}

std::string getHttpCookie(std::string_view name) {
    const auto& bridge = WebPage::i().scriptBridge;
    return bridge ? bridge("getCookie", {std::string(name)}).value_or("") : "";
}

bool isInPortal() {
    const auto& parameters = UserSettings::getInstance().param;
    if (!parameters)
        return false;
    const auto found = parameters->find(PORTAL);
    // Only the exact text "true" counts; "TRUE" or "1" does not, nor does a missing parameter.
    return found != parameters->end() && found->second == "true";
}

bool openPopup(const Address& address, std::string_view) {
    runtime().openAddress(address);
    return true;
}

bool openFixedSizePopUp(Address address, std::string_view window, int width, int height) {
    if (isInPortal())
        address = address.query(PORTAL, "true");

    const auto& bridge = WebPage::i().scriptBridge;
    if (!bridge) {
        openPopup(address, window);
        return false;
    }
    // The bridge's answer is not looked at, so true means that the request was handed over, not
    // that a window opened.
    bridge("openPopup", {address.text(), std::to_string(width), std::to_string(height)});
    return true;
}

} // namespace vesko::halloween::Util
