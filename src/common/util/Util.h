#pragma once

#include "platform/core/Chance.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Texture.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vesko::Util {

/// These answer from the `DeviceProfile`.
bool isAndroid();
bool isIOS();
bool ifIPadMini();
/// True where costly effects should be left out.
bool lowPerformer();

/// The largest multiple of `step` that is not above `value`.
double floor(double value, double step = 1);
/// With whole bounds and step 1, a whole number between them, both included. The bounds may come in either order.
double random(double min, double max = 0, double step = 1);

/// Reorders the entries from `first` to `last` in place; a `last` of 0 stands for the end of the list.
///
/// Not every order is equally likely, and the last entry never stays last. The games count on that not to repeat
/// themselves; where the order must be fair, use `randomize`.
template <class List>
List& shuffle(List& list, int first = 0, int last = 0) {
    const int end = static_cast<int>(list.size()) - 1;
    if (last == 0 || last > end)
        last = end;
    if (first < 0)
        first = 0;
    for (int index = last; index > first; --index)
        std::swap(list[index], list[first + chance().below(last - first)]);
    return list;
}

/// The same entries in a new list, every order being equally likely.
template <class T>
std::vector<T> randomize(std::vector<T> list) {
    std::vector<T> result;
    while (!list.empty()) {
        const auto picked = list.begin() + chance().below(static_cast<int>(list.size()));
        result.push_back(std::move(*picked));
        list.erase(picked);
    }
    return result;
}

/// Frees the texture together with the one that it is cut from. Null is ignored.
inline void disposeTexture(const std::shared_ptr<Texture>& texture) {
    if (texture)
        texture->disposeWithBase();
}

/// Takes the image off its parent and disposes of it, with the texture that it alone was drawn from. The pointer is
/// null afterwards; a null one is ignored.
void dropImage(std::shared_ptr<Image>& image);

/// Takes a display object off its parent, if there is an object and it has one.
template <class T>
std::shared_ptr<T> safeRemove(std::shared_ptr<T> object) {
    if (object)
        object->removeFromParent();
    return object;
}

bool isFashionShow(std::string_view roomName);

/// A cookie of the web page around the app: always empty on a device.
std::string getHttpCookie(std::string_view name);

/// The value in the cookie store; empty when there is none or it cannot be read.
std::string getClientCookieValue(std::string_view key);
/// False, with a line on standard error, when the value could not be stored.
bool setClientCookieValue(std::string_view key, std::string_view value);

} // namespace vesko::Util
