#pragma once

#include "platform/core/Counted.h"
#include "platform/core/Task.h"

namespace vesko {

/// A task that the frame clock advances. Ended tasks are counted until the clock lets go of them on its next frame.
class FrameTask : public Task, public Counted<FrameTask> {
public:
    using Task::Task;

    virtual void advance(double seconds) = 0;

protected:
    /// Twelve sixtieths add up to a hair under 0.2; with this much slack a delay still ends on the frame it names.
    static constexpr double SLACK = 1e-9;
};

} // namespace vesko
