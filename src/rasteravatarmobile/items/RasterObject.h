#pragma once

#include "platform/core/EventDispatcher.h"
#include "rasteravatarmobile/items/PlacedBitmap.h"
#include "rasteravatarmobile/items/SheetCell.h"

namespace vesko {

class RasterContainer;

/// A sprite sheet with a current cell and a place.
class RasterObject : public EventDispatcher {
public:
    const std::string& type() const { return _type; }
    virtual void setType(std::string_view type) { _type = type; }
    const std::string& name() const { return _name; }
    void setName(std::string_view name) { _name = name; }
    /// The sheet's path below the content base.
    const std::string& pathUrl() const { return _pathUrl; }
    void setPathUrl(std::string_view path) { _pathUrl = path; }

    int x() const { return _x; }
    int y() const { return _y; }
    void setX(int x) { _x = x; }
    void setY(int y) { _y = y; }

    /// Null before the sheet has arrived, and when it could not be loaded.
    const Sheet& bitmap() const { return _bitmap; }
    virtual void setBitmap(Sheet sheet);
    bool isLoaded() const { return _isLoaded; }
    Rect sourceRect() const;

    /// The current cell; empty until a sheet is taken.
    const Rect& bounds() const { return _bounds; }
    /// Ignored while the current cell is empty.
    void setBounds(const Rect& cell);

    /// The container that took the object last.
    RasterContainer* parent() const;
    void setParent(RasterContainer* container);
    /// Has the container ask for the avatar's first draw.
    void callParentLoader() const;

    virtual void blit(PlacedBitmap& target) const;

protected:
    void takeSheet(Sheet sheet, const Rect& cell);
    void releaseSheet() { _bitmap.reset(); }
    bool hasCell() const { return _bounds.width != 0 && _bounds.height != 0; }

private:
    std::string _type;
    std::string _name;
    std::string _pathUrl;
    int _x = 0;
    int _y = 0;
    Sheet _bitmap;
    bool _isLoaded = false;
    Rect _bounds;
    Weak<RasterContainer> _parent;
};

} // namespace vesko
