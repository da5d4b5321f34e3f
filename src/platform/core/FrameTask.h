#pragma once

#include "platform/core/Task.h"

namespace vesko {

/// A task that the frame clock advances.
class FrameTask : public Task {
public:
    using Task::Task;

    virtual void advance(double seconds) = 0;

protected:
    /// Twelve sixtieths add up to a hair under 0.2; with this much slack a delay still ends on the frame it names.
    static constexpr double SLACK = 1e-9;
};

} // namespace vesko
