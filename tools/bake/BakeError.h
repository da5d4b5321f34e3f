#pragma once

#include <stdexcept>

namespace vesko::bake {

/// A source that cannot be baked. The text is written for the artist who has to mend it.
class BakeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace vesko::bake
