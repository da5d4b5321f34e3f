/*
 * Turns an SVG file into parts that hang on the bones of a rig, and paints them in a given pose.
 * The constructor makes one part of each top-level group, wraps the markup in a document with the
 * shared definitions, and has librsvg draw each group once into a Cairo recording. After that,
 * strokes picks the parts of a layer that a pose shows and puts them in order; paint replays that
 * list, and signature writes it as text for comparison.
 */
#include "bake/avatar/Drawing.h"

#include "bake/avatar/Canvas.h"
#include "bake/avatar/Source.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>

namespace vesko::bake::avatar {

namespace {

constexpr std::string_view DOCUMENT =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" stroke-width="1.2" stroke-linejoin="round" )"
    R"(stroke-linecap="round">{}{}</svg>)";

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

[[noreturn]] void fail(const std::filesystem::path& file, GError* error) {
    // The message is copied before g_clear_error frees it; a null error gets a general reason.
    const std::string reason = error ? error->message : "cannot be drawn";
    g_clear_error(&error);
    throw BakeError(fmt::format("{}: {}", file.string(), reason));
}

/// librsvg passes over a reference to nothing in silence, which would leave a hole in the garment.
void checkReferences(const std::filesystem::path& file, const std::string& own, const std::string& whole) {
    constexpr std::string_view REFERENCE = "href=\"#";
    // References are sought in the file's own markup, but their targets in the whole document, as
    // they may be among the definitions: href="#sleeve" needs an id="sleeve" in either.
    for (auto at = own.find(REFERENCE); at != std::string::npos; at = own.find(REFERENCE, at)) {
        at += REFERENCE.size();
        const std::string id = own.substr(at, own.find('"', at) - at);
        if (whole.find(fmt::format("id=\"{}\"", id)) == std::string::npos) {
            throw BakeError(fmt::format("{}: there is no shape \"{}\"", file.string(), id));
        }
    }
}

Handle parse(const std::filesystem::path& file, pugi::xml_node root, const std::string& definitions) {
    std::string own;
    // The root's own attributes are dropped. Its children move into DOCUMENT, whose viewBox and
    // stroke settings hold instead.
    for (const pugi::xml_node child : root.children()) {
        own += toMarkup(child);
    }
    constexpr IntRect SPACE = AVATAR_SPACE;
    const std::string text = fmt::format(DOCUMENT, SPACE.x, SPACE.y, SPACE.width, SPACE.height, definitions, own);
    checkReferences(file, own, text);

    GError* error = nullptr;
    Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
                  g_object_unref);
    if (!handle) {
        fail(file, error);
    }
    return handle;
}

/// Keeps an element as Cairo operations, which are replayed sharp at any angle and size without librsvg's cost.
std::shared_ptr<cairo_surface_t> record(const std::filesystem::path& file, RsvgHandle* handle, const std::string& id) {
    std::shared_ptr<cairo_surface_t> recording(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr),
                                               cairo_surface_destroy);
    cairo_t* cr = cairo_create(recording.get());
    // The viewport is as large as the viewBox, so units keep their size and the avatar point (-64,
    // -168) is recorded at (0, 0). The constructor and paint add the corner of AVATAR_SPACE to
    // make up for that.
    const RsvgRectangle viewport{0, 0, AVATAR_SPACE.width, AVATAR_SPACE.height};
    GError* error = nullptr;
    const bool drawn = rsvg_handle_render_layer(handle, cr, ("#" + id).c_str(), &viewport, &error);
    cairo_destroy(cr);
    if (!drawn) {
        fail(file, error);
    }
    return recording;
}

/// Clips to the whole pixels around a turned rectangle. Cairo would otherwise blend the whole target for every part.
void clipAround(cairo_t* cr, const cairo_rectangle_t& area, const cairo_matrix_t& matrix) {
    cairo_matrix_t before;
    cairo_get_matrix(cr, &before);
    cairo_transform(cr, &matrix);
    cairo_rectangle(cr, area.x - 1, area.y - 1, area.width + 2, area.height + 2);
    // The path keeps its place on the target when the matrix is reset, so the extents below come
    // out in pixels.
    cairo_identity_matrix(cr);

    double left, top, right, bottom;
    cairo_path_extents(cr, &left, &top, &right, &bottom);
    cairo_new_path(cr);
    // The extra pixel makes up for rounding the left edge down: from 2.7 to 9.2 the clip starts at
    // 2 and is 7 + 1 wide, which reaches 10, where 7 alone would stop at 9.
    cairo_rectangle(cr, std::floor(left), std::floor(top), std::ceil(right - left) + 1, std::ceil(bottom - top) + 1);
    cairo_clip(cr);
    cairo_set_matrix(cr, &before);
}

} // namespace

Drawing::Drawing(const Rig& rig, const std::filesystem::path& file, const std::string& definitions,
                 const std::string& layer)
    : _rig(&rig), _layers{layer} {
    const pugi::xml_document document = loadXml(file);
    const pugi::xml_node root = document.document_element();
    std::vector<std::string> ids;
    for (pugi::xml_node group : root.children("g")) {
        Part& part = _parts.emplace_back();
        part.bone = group.attribute("bone").value();
        part.layer = group.attribute("layer").as_string(layer.c_str());
        part.when = words(group.attribute("when").value());
        const auto takesPart = [&](const Bone& bone) { return bone.id == part.bone || bone.draws == part.bone; };
        if (std::ranges::none_of(rig.bones(), takesPart)) {
            throw BakeError(fmt::format("{}: there is no bone \"{}\"", file.string(), part.bone));
        }
        if (!contains(_layers, part.layer)) {
            _layers.push_back(part.layer);
        }
        // librsvg finds a group by its id, so one without gets its place as a name, such as
        // part-0. This must happen before parse turns the document into text.
        if (!group.attribute("id")) {
            group.append_attribute("id") = fmt::format("part-{}", ids.size()).c_str();
        }
        ids.emplace_back(group.attribute("id").value());
    }

    const Handle handle = parse(file, root, definitions);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        Part& part = _parts[i];
        part.recording = record(file, handle.get(), ids[i]);
        auto& [x, y, width, height] = part.extents;
        cairo_recording_surface_ink_extents(part.recording.get(), &x, &y, &width, &height);
        x += AVATAR_SPACE.x;
        y += AVATAR_SPACE.y;
    }
}

bool Drawing::Part::isIn(const Pose& pose) const {
    return when.empty() || std::ranges::find_first_of(when, pose.shows) != when.end();
}

std::vector<Drawing::Stroke> Drawing::strokes(const std::string& layer, const Pose& pose, const Drawing* body) const {
    std::vector<Stroke> result;
    // The order of the bones is the order of painting, and matrices[i] belongs to bone i.
    for (std::size_t i = 0; i < _rig->bones().size(); ++i) {
        const Bone& bone = _rig->bones()[i];
        const auto addParts = [&](const Drawing& drawing, const std::string& from, bool erases) {
            for (const Part& part : drawing._parts) {
                if ((part.bone == bone.id || part.bone == bone.draws) && part.layer == from && part.isIn(pose)) {
                    result.push_back({&part, &pose.matrices[i], erases});
                }
            }
        };
        // A covering bone lies in front of what has been painted so far, so the body's parts on it
        // cut that away first. For a torso and a covering arm the strokes are the garment's torso,
        // the body's arm as an eraser, and the garment's arm. With nothing painted yet there is
        // nothing to cut.
        if (body && bone.covers && !result.empty()) {
            addParts(*body, body->_layers.front(), true);
        }
        addParts(*this, layer, false);
    }
    return result;
}

void Drawing::paint(cairo_t* cr, const std::string& layer, const Pose& pose, const Drawing* body) const {
    for (const Stroke& stroke : strokes(layer, pose, body)) {
        cairo_save(cr);
        // clipAround applies the matrix itself, so it must run before cairo_transform. Save and
        // restore keep clip, matrix and operator from reaching the next stroke.
        clipAround(cr, stroke.part->extents, *stroke.matrix);
        cairo_transform(cr, stroke.matrix);
        cairo_set_operator(cr, stroke.erases ? CAIRO_OPERATOR_DEST_OUT : CAIRO_OPERATOR_OVER);
        cairo_set_source_surface(cr, stroke.part->recording.get(), AVATAR_SPACE.x, AVATAR_SPACE.y);
        cairo_paint(cr);
        cairo_restore(cr);
    }
}

std::string Drawing::signature(const std::string& layer, const Pose& pose, const Drawing* body, int shiftX,
                               int shiftY) const {
    std::string result;
    for (const auto& [part, matrix, erases] : strokes(layer, pose, body)) {
        // Taking off the shift makes a drawing that has merely moved compare equal: x0 = 12.5 with
        // shiftX 10 gives 2.50, as does x0 = 2.5 with no shift. A part is known by its address, so
        // signatures can be compared only within one run and while the drawings live.
        result += fmt::format("{} {:.3f} {:.3f} {:.2f} {:.2f};", fmt::ptr(part), matrix->xx, matrix->xy,
                              matrix->x0 - shiftX, matrix->y0 - shiftY);
    }
    return result;
}

} // namespace vesko::bake::avatar
