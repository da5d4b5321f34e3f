/*
 * Takes a snapshot of the process-wide live counters and prints it as one readable line.
 */
#include "platform/gpu/LiveCounts.h"

#include "platform/core/FrameTask.h"
#include "platform/core/Listener.h"
#include "platform/gpu/DisplayObject.h"
#include "platform/gpu/TextureBase.h"

#include <ostream>

namespace vesko {

LiveCounts LiveCounts::now() {
    // The values are matched to the fields by position, so this order must follow their
    // declaration; a swap would still compile.
    return {Counted<DisplayObject>::live(), TextureBase::liveCount(), TextureBase::liveBytes(),
            Counted<ListenerId>::live(), Counted<FrameTask>::live()};
}

std::ostream& operator<<(std::ostream& out, const LiveCounts& counts) {
    return out << counts.displayObjects << " display objects, " << counts.textures << " textures of "
               << counts.textureBytes << " bytes, " << counts.listeners << " listeners, " << counts.frameTasks
               << " frame tasks";
}

} // namespace vesko
