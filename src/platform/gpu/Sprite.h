#pragma once

#include "platform/gpu/DisplayObject.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace vesko {

/// A display object that holds others, the first at the bottom. It owns them, and has no area of its own unless it is
/// made to catch touches.
class Sprite : public DisplayObject {
public:
    using Children = std::vector<std::shared_ptr<DisplayObject>>;

    /// On top. A child that is already here moves to the top; one of another parent is taken from it. Null is
    /// ignored, and so is an object that this sprite lies in.
    void addChild(std::shared_ptr<DisplayObject> child);
    /// An index out of range means the nearest end.
    void addChildAt(std::shared_ptr<DisplayObject> child, int index);
    /// Makes a `T` and adds it on top.
    template <class T, class... Args>
    std::shared_ptr<T> addNew(Args&&... args) {
        auto child = std::make_shared<T>(std::forward<Args>(args)...);
        addChild(child);
        return child;
    }

    /// Null and non-children are ignored.
    void removeChild(const DisplayObject* child, bool dispose = false);
    template <class T>
    void removeChild(const std::shared_ptr<T>& child, bool dispose = false) {
        removeChild(child.get(), dispose);
    }
    /// Null when the index is out of range.
    std::shared_ptr<DisplayObject> removeChildAt(int index, bool dispose = false);
    void removeChildren(bool dispose = false);

    int numChildren() const { return static_cast<int>(_children.size()); }
    /// The live list: copy it before a loop that adds or removes.
    const Children& children() const { return _children; }
    /// Null when the index is out of range.
    std::shared_ptr<DisplayObject> childAt(int index) const;
    /// The first direct child of that name, or null.
    std::shared_ptr<DisplayObject> childByName(std::string_view name) const;
    /// The same, but null too when it is not a `T`.
    template <class T>
    std::shared_ptr<T> childAs(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(childByName(name));
    }
    /// -1 for a non-child.
    int childIndex(const DisplayObject* child) const;
    void setChildIndex(const DisplayObject* child, int index);
    /// At any depth, the sprite itself included.
    bool contains(const DisplayObject* object) const { return object && object->isWithin(*this); }
    /// Children of which neither is behind the other keep their order.
    void sortChildren(const std::function<bool(const DisplayObject&, const DisplayObject&)>& isBehind);

    /// In the sprite's own space. Nothing outside it is drawn, hit or counted in the bounds.
    const std::optional<Rect>& clipRect() const { return _clipRect; }
    void setClipRect(std::optional<Rect> area) { changeTo(_clipRect, area); }

    /// A sprite that catches touches is also hit where a touch lands within its bounds but on none of its children, so
    /// that nothing beneath it is pressed through a gap between them or through a picture that takes no touches.
    void setCatchesTouches(bool catches) { _catchesTouches = catches; }

    /// The union of the children's bounds, visible or not.
    Rect boundsThrough(const Matrix& matrix) const override;
    DisplayObject* hitTest(Point point) override;
    /// Disposes the children too; they stay in place.
    void dispose() override;
    void draw(Renderer& renderer) override;

private:
    static void announceStageChange(const std::shared_ptr<DisplayObject>& object, bool onStage);

    Children _children;
    std::optional<Rect> _clipRect;
    bool _catchesTouches = false;
};

} // namespace vesko
