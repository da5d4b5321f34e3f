/*
 * Builds a widget on the stage and then reads its texts or touches its parts by child name, so a
 * test works from what the real layout yields. The constructor starts the shell first, since
 * built() puts widgets on its stage. The record makers fill in only the fields they take as
 * arguments.
 */
#pragma once

#include "client/party/FashionShowScore.h"
#include "client/party/FashionShowTotalScore.h"
#include "client/party/Party.h"
#include "client/party/Theme.h"
#include "platform/gpu/TextField.h"
#include "shell/ShellTest.h"

namespace vesko {

/// The show's widgets on the engine's empty stage, built from their real layouts.
class ShowWidgetTest : public ShellTest {
protected:
    ShowWidgetTest() { startUp(); }

    /// Makes the widget, puts it on the stage, and lets its layout and those of its parts be built.
    template <class Widget>
    std::shared_ptr<Widget> built() {
        auto widget = std::make_shared<Widget>();
        stage.addChild(widget);
        runFor(1);
        return widget;
    }

    // Goes down one container per slash: "109/themeName" finds "109", then "themeName" inside it.
    // A missing step gives "(no ...)" with the rest of the path at that depth, so a failed
    // comparison names the gap.
    static std::string textIn(const Sprite& container, std::string_view path) {
        const auto slash = path.find('/');
        if (slash != path.npos) {
            const auto inner = container.childAs<Sprite>(path.substr(0, slash));
            return inner ? textIn(*inner, path.substr(slash + 1)) : "(no " + std::string(path) + ")";
        }
        const auto field = container.childAs<TextField>(path);
        return field ? field->text() : "(no " + std::string(path) + ")";
    }

    // Hands the runtime a point, not the object, so the object must already be laid out on the
    // stage.
    static void touchDown(const DisplayObject& object) {
        const Point at = object.stageBounds().center();
        runtime().touch(0, TouchPhase::Began, at);
        runtime().touch(0, TouchPhase::Ended, at);
    }

    static std::shared_ptr<Party> party(int id, std::string host, int occupied, int maximum) {
        auto record = std::make_shared<Party>();
        record->id = id;
        record->host = std::make_shared<User>();
        record->host->id = std::move(host);
        record->occupied = occupied;
        record->maximum = maximum;
        return record;
    }

    static std::shared_ptr<Theme> theme(int id, std::string name) {
        auto record = std::make_shared<Theme>();
        record->id = id;
        record->name = std::move(name);
        return record;
    }
};

} // namespace vesko
