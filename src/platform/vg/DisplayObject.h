#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/vg/Filter.h"
#include "platform/vg/Paint.h"

#include <map>

namespace vesko::vg {

class Container;
class Stage;

/// Sent to an object, and to everything in it, when it has come onto a stage.
inline constexpr EventKey<> ADDED_TO_STAGE{"addedToStage"};
/// Sent just before an object leaves its parent.
inline constexpr EventKey<> REMOVED{"removed", true};

/// A node of the vector display list: the form in which art is authored, and which is drawn into bitmaps.
class DisplayObject : public EventDispatcher {
public:
    const std::string& name() const { return _name; }
    void setName(std::string_view name) { _name = name; }
    /// The name of the symbol that this object is an instance of; empty for a part of a symbol.
    const std::string& className() const { return _className; }
    void setClassName(std::string_view className) { _className = className; }

    /// Texts by name that the art (`data-name`) or a caller has attached.
    std::optional<std::string> property(std::string_view name) const;
    void setProperty(std::string_view name, std::string_view value) { _properties[std::string(name)] = value; }

    double x() const { return _x; }
    void setX(double x) { change(_x, x); }
    double y() const { return _y; }
    void setY(double y) { change(_y, y); }
    Point position() const { return {_x, _y}; }
    void setPosition(double x, double y);
    double scaleX() const { return _scaleX; }
    void setScaleX(double scale) { change(_scaleX, scale); }
    double scaleY() const { return _scaleY; }
    void setScaleY(double scale) { change(_scaleY, scale); }
    /// Degrees, clockwise.
    double rotation() const { return _rotation; }
    void setRotation(double degrees) { change(_rotation, degrees); }
    /// As shown in the parent. Writing one changes the scale.
    double width() const { return boundsThrough(matrix()).width; }
    void setWidth(double width);
    double height() const { return boundsThrough(matrix()).height; }
    void setHeight(double height);

    double alpha() const { return _alpha; }
    void setAlpha(double alpha) { change(_alpha, alpha); }
    bool visible() const { return _visible; }
    void setVisible(bool visible) { change(_visible, visible); }
    /// False on the frames of a timeline that do not have this object: it then has no bounds and is not found by name.
    bool present() const { return _present; }
    void setPresent(bool present) { change(_present, present); }
    BlendMode blendMode() const { return _blendMode; }
    void setBlendMode(BlendMode mode) { change(_blendMode, mode); }
    const std::vector<Filter>& filters() const { return _filters; }
    void setFilters(std::vector<Filter> filters) { change(_filters, std::move(filters)); }
    /// Its artwork is then drawn as with `Quality::Fast`, whatever its parent asks for.
    bool cacheAsBitmap() const { return _cacheAsBitmap; }
    void setCacheAsBitmap(bool cache) { change(_cacheAsBitmap, cache); }
    /// Whether the pointer can pick this object itself.
    bool pointerEnabled() const { return _pointerEnabled; }
    void setPointerEnabled(bool enabled) { _pointerEnabled = enabled; }

    Container* parent() const { return _parent; }
    Stage* stage() const;
    void removeFromParent();

    /// From its own space to its parent's.
    Matrix matrix() const;
    Point localToGlobal(Point point) const { return globalMatrix().apply(point); }
    Point globalToLocal(Point point) const;

    /// In its own space. Hidden children count; filters do not.
    Rect bounds() const { return boundsThrough({}); }
    /// In the space of any other object; null stands for the stage.
    Rect boundsIn(const DisplayObject* space) const;
    Rect boundsThrough(const Matrix& matrix) const;
    /// Makes the bounds at least this large.
    void setLeastBounds(const Rect& bounds) { change(_leastBounds, bounds); }

    /// Whether a point of the stage lies in its bounding box or, with `byShape`, on something that it paints.
    bool hitTestPoint(Point stagePoint, bool byShape = false) const;
    /// Whether it paints a point of its own space.
    virtual bool covers(Point point) const { return bounds().contains(point); }

    /// Draws it, with its filters, through `matrix` alone: its own place, scale, rotation and alpha play no part.
    void draw(Bitmap& target, const Matrix& matrix = {}, Quality quality = Quality::Best) const;
    /// Draws it as it shows in a parent that is drawn with `parentPaint`.
    void drawAsChild(Bitmap& target, const Paint& parentPaint) const;

protected:
    /// Sets `field` and notes the change, if it is one. True when it was.
    template <class Value, class Given>
    bool change(Value& field, Given&& value) {
        if (field == value)
            return false;
        field = std::forward<Given>(value);
        noteChange();
        return true;
    }
    /// Something that shows has changed: the count of the tree's root moves, and when that is a stage, whoever shows
    /// it live hears of it (`Stage::setOnChange`).
    void noteChange();

    virtual Rect contentBounds(const Matrix& matrix) const = 0;
    virtual void drawContent(Bitmap& target, const Paint& paint) const = 0;
    EventDispatcher* bubbleParent() const override;

private:
    friend class Container;
    friend class Stage;

    Matrix globalMatrix() const;
    void drawFiltered(Bitmap& target, const Paint& paint) const;

    std::string _name;
    std::string _className;
    std::map<std::string, std::string, std::less<>> _properties;
    double _x = 0;
    double _y = 0;
    double _scaleX = 1;
    double _scaleY = 1;
    double _rotation = 0;
    double _alpha = 1;
    bool _visible = true;
    bool _present = true;
    bool _pointerEnabled = true;
    bool _isLeaving = false;
    bool _cacheAsBitmap = false;
    BlendMode _blendMode = BlendMode::Normal;
    std::vector<Filter> _filters;
    Rect _leastBounds;
    Container* _parent = nullptr; ///< Cleared by the parent when it lets go.
    /// Of the changes within it, while it is the root of its tree.
    std::uint64_t _changes = 0;
    /// A stage's, told of each change within it.
    void (*_onChange)() = nullptr;
};

} // namespace vesko::vg
