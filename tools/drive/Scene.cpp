/*
 * Takes a flat snapshot of what is displayed and answers questions about it by name or text. The
 * constructor walks the display tree in drawing order, so a later node lies above an earlier one,
 * and find relies on that when it takes the last match. Paths, boxes, texts and alphas are copied
 * at that moment and do not follow the app afterwards; a new Scene is needed after each step.
 */
#include "drive/Scene.h"

#include "platform/core/Number.h"
#include "platform/core/Text.h"
#include "platform/gpu/AnimatedClip.h"
#include "platform/gpu/Button.h"
#include "platform/gpu/TextField.h"
#include "platform/window/NativeOverlay.h"
#include "platform/window/NativeTextField.h"
#include "platform/window/Runtime.h"

#include <fmt/core.h>

namespace vesko::drive {

namespace {

// The first kind that matches wins, so a class that derives from another has to be tested before
// it.
std::string labelOf(const DisplayObject& object) {
    if (!object.name().empty())
        return object.name();
    if (dynamic_cast<const Button*>(&object))
        return "(button)";
    if (dynamic_cast<const Sprite*>(&object))
        return "(sprite)";
    if (dynamic_cast<const AnimatedClip*>(&object))
        return "(clip)";
    if (dynamic_cast<const Image*>(&object))
        return "(image)";
    return dynamic_cast<const TextField*>(&object) ? "(text)" : "(shape)";
}

std::string textOf(const DisplayObject& object) {
    if (const auto* field = dynamic_cast<const TextField*>(&object))
        return field->text();
    const auto* button = dynamic_cast<const Button*>(&object);
    return button ? button->text() : "";
}

std::string onOneLine(std::string_view text) {
    // Keeps each node on one line of describe, and its tabs free to part the columns. A carriage
    // return is written like a line feed, so "\r\n" shows as two breaks.
    return replaceAll(replaceAll(replaceAll(text, "\n", "\\n"), "\r", "\\n"), "\t", "\\t");
}

} // namespace

bool SceneNode::isCalled(std::string_view name) const {
    // A cheap test before the splitting. It lets "BigClose" through for "Close", which is why the
    // last steps are compared in full at the end.
    if (!path.ends_with(name.substr(name.rfind('/') + 1)))
        return false;

    const auto steps = split(path, "/");
    const auto wanted = split(name, "/");
    auto step = steps.begin();
    for (const std::string& ancestor : std::span(wanted).first(wanted.size() - 1)) {
        // Each wanted ancestor is sought after the one before it, so gaps are allowed but the
        // order counts: "A/C/D" matches the path "A/B/C/D", while "C/A/D" does not. The search
        // stops short of the last step, which is the node itself and cannot be its own ancestor.
        step = std::find(step, steps.end() - 1, ancestor);
        if (step++ == steps.end() - 1)
            return false;
    }
    return steps.back() == wanted.back();
}

bool SceneNode::inSight() const {
    return alpha > 0 && box.intersects(runtime().stage().area());
}

Scene::Scene() {
    const NativeOverlay& overlay = runtime().overlay();
    addChildren(runtime().stage(), "", 1);
    for (const auto& field : overlay.shownFields()) {
        const std::string name = field->name().empty() ? "(field)" : field->name();
        // Alpha keeps its default of 1 and the object stays null, which sends a tap on the field
        // to its centre.
        _nodes.push_back({"native/" + name, overlay.boxOf(*field), field->shownText()});
    }
    // Added last, so that a name found in the alert wins over the same name on the stage or in a
    // field.
    addChildren(overlay.alertLayer(), "", 1);
}

std::optional<SceneNode> Scene::find(std::string_view name) const {
    const auto all = findAll(name);
    return all.empty() ? std::nullopt : std::optional(all.back());
}

std::vector<SceneNode> Scene::findAll(std::string_view name) const {
    std::vector<SceneNode> found;
    std::ranges::copy_if(_nodes, std::back_inserter(found), [name](const auto& node) { return node.isCalled(name); });
    return found;
}

bool Scene::showsText(std::string_view part) const {
    return std::ranges::any_of(_nodes,
                               [part](const auto& node) { return contains(node.text, part) && node.inSight(); });
}

std::string Scene::describe() const {
    std::string lines;
    // Transparent nodes are left out only here and in showsText; find and findAll still give them.
    for (const auto& [path, box, text, alpha, object] : _nodes) {
        if (alpha > 0) {
            lines += fmt::format("{}\t{} {} {} {}\t{}\n", onOneLine(path), roundToInt(box.x), roundToInt(box.y),
                                 roundToInt(box.width), roundToInt(box.height), onOneLine(text));
        }
    }
    return lines;
}

void Scene::addChildren(const Sprite& parent, const std::string& prefix, double alpha) {
    for (const auto& child : parent.children()) {
        // Skips the whole subtree, as nothing inside an invisible parent is shown.
        if (!child->visible())
            continue;
        const std::string path = prefix + labelOf(*child);
        // The parent goes in before its children, which lie above it. Alpha multiplies on the way
        // down: 0.5 inside 0.5 is recorded as 0.25.
        _nodes.push_back({path, child->stageBounds(), textOf(*child), alpha * child->alpha(), child});
        if (const auto* sprite = dynamic_cast<const Sprite*>(child.get()))
            addChildren(*sprite, path + "/", alpha * child->alpha());
    }
}

} // namespace vesko::drive
