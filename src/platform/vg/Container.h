#pragma once

#include "platform/vg/DisplayObject.h"

namespace vesko::vg {

/// An object that owns children, the first at the bottom. A bare container is still mere artwork; a `Sprite` is a part
/// that code can name and the pointer can pick.
class Container : public DisplayObject {
public:
    ~Container() override;

    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return _children; }
    int numChildren() const { return static_cast<int>(_children.size()); }
    /// Null when there is none.
    std::shared_ptr<DisplayObject> childAt(int index) const;
    /// The first direct child of that name; null when there is none or it is not a `T`.
    template <class T = DisplayObject>
    std::shared_ptr<T> childByName(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(findChild(name));
    }
    /// True for itself and for everything beneath it.
    bool contains(const DisplayObject* object) const;

    /// A child that has a parent leaves it first. Null, and a child that holds this container, are ignored.
    void addChild(std::shared_ptr<DisplayObject> child) { addChildAt(std::move(child), numChildren()); }
    void addChildAt(std::shared_ptr<DisplayObject> child, int index);
    /// Harmless for what is not a child.
    void removeChild(const DisplayObject* child);
    void removeChildren();

    /// When false, the pointer picks this container in place of anything inside it.
    bool pointerChildren() const { return _pointerChildren; }
    void setPointerChildren(bool enabled) { _pointerChildren = enabled; }

    /// Everything beneath it, each parent before its children.
    std::vector<std::shared_ptr<DisplayObject>> descendants() const;

    bool covers(Point point) const override;

protected:
    Rect contentBounds(const Matrix& matrix) const override;
    void drawContent(Bitmap& target, const Paint& paint) const override;

private:
    std::shared_ptr<DisplayObject> findChild(std::string_view name) const;
    void unlink(DisplayObject& child);

    std::vector<std::shared_ptr<DisplayObject>> _children;
    bool _pointerChildren = true;
};

} // namespace vesko::vg
