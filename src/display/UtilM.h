#pragma once

#include "common/util/ArrayUtil.h"
#include "platform/gpu/AnimatedClip.h"
#include "platform/gpu/Sprite.h"

namespace vesko {

/// Small operations on built screens. Each takes a pointer or a shared pointer, and ignores null.
class UtilM {
public:
    /// The first direct child of that name; null when there is none or it is not a `T`.
    template <class T = DisplayObject>
    static std::shared_ptr<T> getChild(Weak<DisplayObject> container, std::string_view name) {
        const auto* sprite = dynamic_cast<const Sprite*>(container.get());
        return sprite ? sprite->childAs<T>(name) : nullptr;
    }

    /// Takes the object off its parent without disposing it.
    static void safeRemove(Weak<DisplayObject> object);
    /// Grey and not touchable.
    static void disableButton(Weak<DisplayObject> object);
    /// Touchable, and with raised saturation: the filter is replaced, not removed.
    static void enableButton(Weak<DisplayObject> object);
    /// Stops and disposes the clip, and frees its frames with the atlas pages that they were cut from.
    static void disposeMovieClip(Weak<AnimatedClip> clip);

    /// Erases the first element equal to `item`. True when there was none.
    template <class List, class Item>
    static bool remove(List& list, const Item& item) {
        return ArrayUtil::remove(list, item);
    }
};

} // namespace vesko
