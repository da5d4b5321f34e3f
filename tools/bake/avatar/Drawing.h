#pragma once

#include "bake/avatar/Rig.h"

#include <filesystem>
#include <memory>

namespace vesko::bake::avatar {

/// One SVG file in one set of colours, taken apart into the pieces that move with the bones.
class Drawing {
public:
    /// `definitions` is markup for the shapes and styles that the file uses. Parts that name no layer go to `layer`.
    Drawing(const Rig& rig, const std::filesystem::path& file, const std::string& definitions,
            const std::string& layer);

    /// Its own layer, then the others that it has parts in.
    const std::vector<std::string>& layers() const { return _layers; }

    /// Paints the parts in `layer`. Where a limb of `body` passes in front, the target is erased, so that the bare
    /// limb shows from the layer below.
    void paint(cairo_t* cr, const std::string& layer, const Pose& pose, const Drawing* body) const;

    /// Equal for two poses that `paint` paints alike, apart from a movement by the difference in their `shift`.
    std::string signature(const std::string& layer, const Pose& pose, const Drawing* body, int shiftX,
                          int shiftY) const;

private:
    struct Part {
        std::string bone;
        std::string layer;
        /// It is there in poses that show any of these; in all, when there are none.
        std::vector<std::string> when;
        std::shared_ptr<cairo_surface_t> recording;
        /// Around all that the recording paints.
        cairo_rectangle_t extents;

        bool isIn(const Pose& pose) const;
    };

    struct Stroke {
        const Part* part;
        const cairo_matrix_t* matrix;
        bool erases;
    };

    std::vector<Stroke> strokes(const std::string& layer, const Pose& pose, const Drawing* body) const;

    const Rig* _rig;
    std::vector<std::string> _layers;
    std::vector<Part> _parts;
};

} // namespace vesko::bake::avatar
