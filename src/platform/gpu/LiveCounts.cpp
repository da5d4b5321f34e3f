#include "platform/gpu/LiveCounts.h"

#include "platform/gpu/DisplayObject.h"
#include "platform/gpu/TextureBase.h"

namespace vesko {

LiveCounts LiveCounts::now() {
    return {Counted<DisplayObject>::live(), TextureBase::liveCount(), TextureBase::liveBytes()};
}

} // namespace vesko
