#pragma once

#include <cairo.h>
#include <pugixml.hpp>

#include <string>
#include <vector>

namespace vesko::bake::avatar {

struct Bone {
    std::string id;
    /// The name under which drawings supply its artwork; both arms, for instance, take the one "arm".
    std::string draws;
    /// Whether the bare limb passes in front of the clothes on the bones before it.
    bool covers = false;
};

struct Pose {
    std::string name;
    /// Which of the drawings' optional parts are there: "smile", "tears" and the like.
    std::vector<std::string> shows;
    /// From drawing to avatar coordinates, by bone.
    std::vector<cairo_matrix_t> matrices;
    /// How far the head is from its place at rest, in whole pixels.
    int headX = 0;
    int headY = 0;
};

/// The figure's skeleton and every pose that it takes. A pose's index is its frame number in the motion files.
class Rig {
public:
    explicit Rig(pugi::xml_node rig);

    /// In the order of painting.
    const std::vector<Bone>& bones() const { return _bones; }
    const std::vector<Pose>& poses() const { return _poses; }

    /// Both throw `BakeError` for an unknown name.
    int frameOf(std::string_view poseName) const;
    const Pose& pose(std::string_view name) const { return _poses[frameOf(name)]; }

private:
    std::vector<Bone> _bones;
    std::vector<Pose> _poses;
};

} // namespace vesko::bake::avatar
