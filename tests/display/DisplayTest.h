#pragma once

#include "display/Archive.h"
#include "display/DisplayConverter.h"
#include "platform/bitmap/Png.h"
#include "platform/gpu/Stage.h"
#include "platform/window/Runtime.h"
#include "support/AppTest.h"
#include "support/TestSymbol.h"

namespace vesko {

/// Display tests that may put an archive of their own in the place of the app's.
class DisplayTest : public AppTest {
protected:
    /// Once, before anything is looked up.
    void embed(const Archive::Files& entries) {
        _archive = Archive::pack(entries);
        services.provide(std::make_shared<Archive>(_archive));
    }

    static std::string png(int width, int height) { return encodePng(Bitmap(width, height, RED)); }

    static void tap(const DisplayObject& object) {
        const Point center = object.stageBounds().center();
        runtime().touch(0, TouchPhase::Began, center);
        runtime().touch(0, TouchPhase::Ended, center);
    }

    /// A line for each named object, with its kind and place; the sprites' own pictures have only a place.
    static std::string describe(const Sprite& sprite, const std::string& indent = "") {
        std::string lines;
        for (const auto& child : sprite.children()) {
            const bool isImage = dynamic_cast<Image*>(child.get());
            const bool isButton = dynamic_cast<Button*>(child.get());
            const Rect box = child->bounds();
            lines += fmt::format("{}{}{} {} {} {} {}\n", indent, isImage ? "picture" : child->name(),
                                 isButton ? " button" : "", box.x, box.y, box.width, box.height);
            if (const auto* nested = dynamic_cast<Sprite*>(child.get())) {
                lines += describe(*nested, indent + "  ");
            }
        }
        return lines;
    }

private:
    std::string _archive;
};

} // namespace vesko
