/*
 * Keeps weak references to clones and their loaders in one list, which `add` tidies and the
 * lookups search from the front.
 */
#include "rasteravatarmobile/CloneRegistry.h"

namespace vesko {

void CloneRegistry::add(const LoaderPtr& loader) {
    // Expired entries stay in the list until the next `add`, so lookups have to skip them.
    std::erase_if(_clones, [](const Clone& clone) { return clone.avatar.expired(); });
    _clones.push_back({loader->id(), loader, loader->avatar()});
}

bool CloneRegistry::remove(const LoaderPtr& loader) {
    // The null check matters: an expired loader locks to null and would otherwise match a null
    // argument.
    return loader && std::erase_if(_clones, [&](const Clone& clone) { return clone.loader.lock() == loader; }) > 0;
}

CloneRegistry::Clone CloneRegistry::first(std::string_view userId) const {
    for (const Clone& clone : _clones) {
        if (clone.userId == userId && !clone.avatar.expired())
            return clone;
    }
    return {};
}

CloneRegistry::LoaderPtr CloneRegistry::loaderOf(std::string_view userId) const {
    return first(userId).loader.lock();
}

std::shared_ptr<IRasterAvatar> CloneRegistry::avatarOf(std::string_view userId) const {
    return first(userId).avatar.lock();
}

bool CloneRegistry::isLoaded(std::string_view userId) const {
    // A living loader decides; the avatar is asked only once its loader is gone.
    if (const LoaderPtr loader = loaderOf(userId))
        return loader->isLoaded();
    const auto avatar = avatarOf(userId);
    return avatar && avatar->loaded();
}

void CloneRegistry::startAll() const {
    for (const Clone& clone : _clones) {
        if (const LoaderPtr loader = clone.loader.lock())
            loader->start();
    }
}

} // namespace vesko
