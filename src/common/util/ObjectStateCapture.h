#pragma once

#include "platform/vg/Container.h"

#include <map>
#include <optional>

namespace vesko {

/// Remembers how vector display objects look, by their names, so that they can be put back.
class ObjectStateCapture {
public:
    struct State {
        double x = 0;
        double y = 0;
        double height = 0;
        double width = 0;
        double alpha = 1;
        double scaleX = 1;
        double scaleY = 1;
        bool visible = true;
        /// Whether `revert` restores `visible`.
        bool captureVisible = true;
        Weak<vg::DisplayObject> displayObject;
        std::vector<vg::Filter> filters;
        Weak<vg::Container> parent;
    };

    /// Some of an object's properties: `{.x = 10, .alpha = 0.5}`.
    struct Values {
        std::optional<double> x;
        std::optional<double> y;
        std::optional<double> height;
        std::optional<double> width;
        std::optional<double> alpha;
        std::optional<double> scaleX;
        std::optional<double> scaleY;
        std::optional<bool> visible;
        std::optional<std::vector<vg::Filter>> filters;
    };

    /// With `addItemsBackToParent`, `revert` also puts an object back on top of the parent that it had.
    explicit ObjectStateCapture(bool addItemsBackToParent = false) : _addItemsBackToParent(addItemsBackToParent) {}

    /// The app's set of that name, made on first use.
    static ObjectStateCapture& getObject(const std::string& setName);

    /// Replaces an earlier state of the same name.
    State& capture(vg::DisplayObject& object, bool captureVisible = true);
    void captureAll(const std::vector<std::shared_ptr<vg::DisplayObject>>& objects);
    /// Captures, but so that `revert` applies `values` in the place of what the object has now.
    void captureOverride(vg::DisplayObject& object, const Values& values = {});

    /// The stored state itself, or null.
    State* getState(const vg::DisplayObject& named);
    void remove(const vg::DisplayObject& named) { _states.erase(named.name()); }
    void clearAll() { _states.clear(); }

    /// Restores the object that was captured under this one's name.
    void revert(const vg::DisplayObject& named);
    void revertAll();
    /// Sets `values` on every captured object.
    void applyAll(const Values& values);

private:
    void restore(const State& state) const;

    std::map<std::string, State> _states;
    bool _addItemsBackToParent;
};

} // namespace vesko
