/*
 * Reads the skeleton and its poses from XML and works out, for each pose, where each bone's
 * artwork goes. A bone's matrix builds on its parent's, so parents must come before their
 * children, and a pose must come after the one that it is like. The matrices of a pose stand in
 * the order of the bones, so one index serves for both.
 */
#include "bake/avatar/Rig.h"

#include "bake/avatar/Source.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace vesko::bake::avatar {

namespace {

constexpr std::string_view HEAD = "head";

/// What a pose says under `name`, or else what the poses that it is like say.
std::string_view inherited(pugi::xml_node pose, const char* name) {
    // An attribute that is present but empty counts as the pose's own and ends the search.
    if (const pugi::xml_attribute own = pose.attribute(name)) {
        return own.value();
    }
    const std::string_view like = pose.attribute("like").value();
    if (like.empty()) {
        return {};
    }
    // Looking only backwards keeps a chain of likes from running in a circle; of several earlier
    // poses with that name, the nearest counts.
    for (pugi::xml_node earlier = pose.previous_sibling(); earlier; earlier = earlier.previous_sibling()) {
        if (like == earlier.attribute("name").value()) {
            return inherited(earlier, name);
        }
    }
    throw BakeError(fmt::format("no pose \"{}\" comes before \"{}\"", like, pose.attribute("name").value()));
}

Pose readPose(pugi::xml_node node, pugi::xml_node bones) {
    Pose pose;
    pose.name = node.attribute("name").value();
    pose.shows = words(inherited(node, "eyes"));
    for (const char* feature : {"brows", "mouth", "extras"}) {
        std::ranges::move(words(inherited(node, feature)), std::back_inserter(pose.shows));
    }

    cairo_matrix_t ground;
    cairo_matrix_init_translate(&ground, 0, -bones.attribute("lift").as_double());
    // A bone without a parent attribute looks up the empty name and so stands on the ground.
    std::map<std::string, cairo_matrix_t> placed{{"", ground}};

    for (const pugi::xml_node bone : bones.children("bone")) {
        const std::string id = bone.attribute("id").value();
        const auto parent = placed.find(bone.attribute("parent").value());
        if (parent == placed.end()) {
            throw BakeError(fmt::format("the bone \"{}\" comes before its parent", id));
        }
        const std::vector<double> pivot = numbers(bone.attribute("pivot").value(), 2);
        // Degrees, then a movement in x and y. What is left out is 0, so a bone that no pose in
        // the chain names is not moved or turned.
        const std::vector<double> turn = numbers(inherited(node, id.c_str()), 3);

        cairo_matrix_t matrix = parent->second;
        // Cairo applies the latest step first: a point is turned about the pivot, then mirrored,
        // then moved, and last carried along by the parent.
        cairo_matrix_translate(&matrix, turn[1] + bone.attribute("shift").as_double(), turn[2]);
        cairo_matrix_scale(&matrix, bone.attribute("mirror").as_bool() ? -1 : 1, 1);
        if (id == HEAD) {
            // The head stays upright and on whole pixels, so that the client can move its cells instead of needing
            // more.
            double x = pivot[0];
            double y = pivot[1];
            cairo_matrix_transform_point(&matrix, &x, &y);
            // If the parent takes a pivot of (0, -100) to (1.6, -98.7), ground left out, the head
            // moves by (2, 1).
            pose.headX = static_cast<int>(std::lround(x - pivot[0] - ground.x0));
            pose.headY = static_cast<int>(std::lround(y - pivot[1] - ground.y0));
            matrix = ground;
            cairo_matrix_translate(&matrix, pose.headX, pose.headY);
        }
        cairo_matrix_translate(&matrix, pivot[0], pivot[1]);
        // The minus makes positive degrees turn anticlockwise, as the y axis points down.
        cairo_matrix_rotate(&matrix, -turn[0] * std::numbers::pi / 180);
        cairo_matrix_translate(&matrix, -pivot[0], -pivot[1]);

        placed[id] = matrix;
        pose.matrices.push_back(matrix);
    }
    return pose;
}

} // namespace

Rig::Rig(pugi::xml_node rig) {
    const pugi::xml_node bones = rig.child("bones");
    for (const pugi::xml_node bone : bones.children("bone")) {
        const char* id = bone.attribute("id").value();
        // Without `draws`, a bone takes the artwork of its own name.
        _bones.push_back({id, bone.attribute("draws").as_string(id), bone.attribute("covers").as_bool()});
    }
    for (const pugi::xml_node pose : rig.child("poses").children("pose")) {
        _poses.push_back(readPose(pose, bones));
    }
}

int Rig::frameOf(std::string_view poseName) const {
    const auto found = std::ranges::find(_poses, poseName, &Pose::name);
    if (found == _poses.end()) {
        throw BakeError(fmt::format("there is no pose \"{}\"", poseName));
    }
    return static_cast<int>(found - _poses.begin());
}

} // namespace vesko::bake::avatar
