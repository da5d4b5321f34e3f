/*
 * These helpers answer questions about the device from the app's `DeviceProfile`, draw stepped
 * random numbers, drop images and keep small text values. Device questions read the profile on
 * each call, except that `lowPerformer` keeps its iPad answer. Page cookies come through the
 * profile's bridge, client values from text files.
 */
#include "common/util/Util.h"

#include "common/DeviceProfile.h"
#include "common/TextFiles.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/core/Text.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vesko::Util {

namespace {

constexpr std::array IPAD_MINI_MODELS{"iPad2,5", "iPad2,6", "iPad2,7", "iPad4,4", "iPad4,5", "iPad4,6"};
constexpr std::string_view FASHION_SHOW_ROOM = "Raz Uruvo Vodider Iviv";

/// Worked out once in a run.
struct IPadMiniAnswer {
    bool value = ifIPadMini();
};

} // namespace

bool isAndroid() {
    return instance<DeviceProfile>().android;
}

bool isIOS() {
    return instance<DeviceProfile>().ios;
}

bool ifIPadMini() {
    const std::string& system = instance<DeviceProfile>().operatingSystem;
    return std::ranges::any_of(IPAD_MINI_MODELS, [&](const char* model) { return contains(system, model); });
}

// Off Android, the first call fixes the iPad answer for the run, so the profile must be filled in
// by then.
bool lowPerformer() {
    return isAndroid() || instance<IPadMiniAnswer>().value;
}

double floor(double value, double step) {
    return std::floor(value / step) * step;
}

double random(double min, double max, double step) {
    if (min > max)
        std::swap(min, max);
    // Adding one step to the span gives the top value its share: for 1 to 6 with step 1, a draw of
    // 0.5 gives 0.5 * 6 + 1 = 4.
    return floor(chance().random() * (max - min + step) + min, step);
}

void dropImage(std::shared_ptr<Image>& image) {
    // The caller's pointer is null before the removal runs, while `dropped` keeps the image alive
    // until its texture is disposed of.
    if (const auto dropped = std::exchange(image, nullptr)) {
        dropped->removeFromParent(true);
        if (dropped->texture())
            dropped->texture()->dispose();
    }
}

bool isFashionShow(std::string_view roomName) {
    return contains(roomName, FASHION_SHOW_ROOM);
}

std::string getHttpCookie(std::string_view name) {
    const auto& bridge = instance<DeviceProfile>().pageBridge;
    return bridge ? bridge("getCookie", name).value_or("") : "";
}

std::string getClientCookieValue(std::string_view key) {
    auto value = TextFiles::read(TextFiles::COOKIE_FOLDER, key);
    if (!value)
        logError("{}", value.error());
    return value ? std::move(*value) : "";
}

bool setClientCookieValue(std::string_view key, std::string_view value) {
    return TextFiles::write(TextFiles::COOKIE_FOLDER, key, value);
}

} // namespace vesko::Util
