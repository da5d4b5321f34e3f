#pragma once

#include <stdexcept>

namespace vesko {

/// Art that cannot be built into an atlas.
class AtlasError : public std::runtime_error {
public:
    static constexpr const char* TOO_LARGE = "Bitmap too large to add to the texture atlas";

    using std::runtime_error::runtime_error;
};

} // namespace vesko
