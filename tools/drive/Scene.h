#pragma once

#include "platform/gpu/DisplayObject.h"

#include <optional>
#include <string>
#include <vector>

namespace vesko::drive {

/// A visible display object or native field, as it was when the scene was taken.
struct SceneNode {
    /// The names from the stage down, joined by "/". An object without a name goes by its kind, as in "(image)".
    std::string path;
    /// On the stage, in design pixels.
    Rect box;
    std::string text;
    /// With the parents' alpha.
    double alpha = 1;
    /// Null for a native field.
    Weak<DisplayObject> object;

    /// `name` is the node's own, or "PARENT/NAME" with any of its ancestors as the parent, to any depth.
    bool isCalled(std::string_view name) const;
    /// Not fully transparent, and at least partly on the stage.
    bool inSight() const;
};

/// What the running app shows, from the bottom up: the stage, the native fields, the alert.
class Scene {
public:
    Scene();

    const std::vector<SceneNode>& nodes() const { return _nodes; }
    /// The topmost node of that name.
    std::optional<SceneNode> find(std::string_view name) const;
    std::vector<SceneNode> findAll(std::string_view name) const;
    /// True when some text in sight has `part` in it.
    bool showsText(std::string_view part) const;
    /// A line for each node that is not fully transparent: path, tab, "x y w h", tab, text.
    std::string describe() const;

private:
    void addChildren(const Sprite& parent, const std::string& prefix, double alpha);

    std::vector<SceneNode> _nodes;
};

} // namespace vesko::drive
