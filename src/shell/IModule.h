#pragma once

#include <string>
#include <string_view>

namespace vesko {

/// A screen or a room module: made, started, and in the end shut down.
class IModule {
public:
    virtual ~IModule() = default;

    virtual void start() = 0;
    virtual double scaleFactor() const = 0;
    virtual void setScaleFactor(double factor) = 0;
    virtual void shutDown() = 0;
    virtual const std::string& retainMode() const = 0;
    virtual void setRetainMode(std::string_view mode) = 0;
};

} // namespace vesko
