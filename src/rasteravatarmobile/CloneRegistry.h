#pragma once

#include "rasteravatarmobile/IRasterLoadingAvatar.h"

namespace vesko {

/// The clones that are in use, in the order of their making. It keeps none of them alive, so the clone of a closed
/// screen is freed and forgotten. Lookups take the first clone of a user.
class CloneRegistry {
public:
    using LoaderPtr = std::shared_ptr<IRasterLoadingAvatar>;

    void add(const LoaderPtr& loader);
    bool remove(const LoaderPtr& loader);
    void clear() { _clones.clear(); }

    /// Null too when the clone lives on but its loader has been let go.
    LoaderPtr loaderOf(std::string_view userId) const;
    std::shared_ptr<IRasterAvatar> avatarOf(std::string_view userId) const;
    bool isLoaded(std::string_view userId) const;
    void startAll() const;

private:
    struct Clone {
        std::string userId;
        std::weak_ptr<IRasterLoadingAvatar> loader;
        std::weak_ptr<IRasterAvatar> avatar;
    };

    Clone first(std::string_view userId) const;

    std::vector<Clone> _clones;
};

} // namespace vesko
