/*
 * Carries out the work on display objects: button looks, placing, scaling, removal and copying.
 * Press handlers look up the object's captured state in one shared record and hand it to pressDown
 * or pressUp; an object without a captured state is left alone. The button controller uses the
 * same two functions with a record of its own. Copying first tries to build a linked-in symbol
 * from the class name and falls back to an empty object of a similar kind.
 */
#include "module/party/halloween2011/util/Util.h"

#include "module/party/halloween2011/ModuleClasses.h"
#include "module/party/halloween2011/util/DisplayObjectButtonModeController.h"
#include "module/party/halloween2011/util/ModuleArt.h"
#include "platform/core/Services.h"
#include "platform/vg/Drawing.h"
#include "platform/vg/Picture.h"

namespace vesko::halloween::Util {

namespace {

// A type of its own gives the shared instance its own slot, apart from any other
// ObjectStateCapture.
struct SharedPressRecord : ObjectStateCapture {};

// The kinds are tested from special to general: a clip must be caught before the container test,
// or it could become a plain sprite. Contents are not carried over; a picture starts with an empty
// bitmap and a field with empty text. Whatever matches no test becomes an empty drawing.
ObjectPtr blankOfSameKind(const vg::DisplayObject& source) {
    if (dynamic_cast<const vg::Clip*>(&source))
        return std::make_shared<vg::Clip>();
    if (dynamic_cast<const vg::Container*>(&source))
        return std::make_shared<vg::Sprite>();
    if (dynamic_cast<const vg::Picture*>(&source))
        return std::make_shared<vg::Picture>(Bitmap());
    if (const auto* field = dynamic_cast<const vg::TextField*>(&source))
        return cloneText("", *field);
    return std::make_shared<vg::Drawing>();
}

} // namespace

void disableButton(vg::DisplayObject& object) {
    object.setPointerEnabled(false);
    grayOut(object);
}

void enableButton(vg::DisplayObject& object) {
    object.setPointerEnabled(true);
    // This clears every filter, not just the grey one, so a shadow the object had before must be
    // set again by the caller.
    object.setFilters({});
}

void grayOut(vg::DisplayObject& object) {
    object.setFilters({GREY_FILTER});
}

void makeButton(vg::DisplayObject& object) {
    DisplayObjectButtonModeController::attach(object);
}

ObjectStateCapture& pressRecord() {
    return instance<SharedPressRecord>();
}

void onPress(Event& notice) {
    auto* object = notice.currentTargetAs<vg::DisplayObject>();
    if (ObjectStateCapture::State* captured = object ? pressRecord().getState(*object) : nullptr)
        pressDown(*captured, *object);
}

void onRelease(Event& notice) {
    auto* object = notice.currentTargetAs<vg::DisplayObject>();
    if (const ObjectStateCapture::State* captured = object ? pressRecord().getState(*object) : nullptr)
        pressUp(*captured, *object);
}

void onRollOut(Event& notice) {
    onRelease(notice);
}

void onRemoved(Event& notice) {
    // Unlike the press handlers, this reads the target and not the current target: the listener
    // may sit on a parent, while the record to forget belongs to the object the notice started
    // from.
    if (const auto* object = notice.targetAs<vg::DisplayObject>())
        pressRecord().remove(*object);
}

void pressDown(ObjectStateCapture::State& captured, vg::DisplayObject& object) {
    // The position is counted from the captured one, so repeated presses do not add up. An object
    // captured at (10, 20) goes to (11, 21) each time, and a release puts it back at (10, 20).
    object.setPosition(captured.x + 1, captured.y + 1);
    // The captured filters themselves are edited, so the swap lasts beyond this press. The search
    // below keeps a second press from adding the pressed shadow twice.
    std::erase(captured.filters, vg::Filter(NORMAL_SHADOW));
    if (std::ranges::find(captured.filters, vg::Filter(PRESSED_SHADOW)) == captured.filters.end())
        captured.filters.emplace_back(PRESSED_SHADOW);
    object.setFilters(captured.filters);
}

void pressUp(const ObjectStateCapture::State& captured, vg::DisplayObject& object) {
    object.setPosition(captured.x, captured.y);
}

void setBoundPosition(vg::DisplayObject& object, const Rect& bounds, double x, double y) {
    // An object at x 50 whose bounds start at 30 goes to 50 + 100 - 30 = 120 when x is 100, which
    // is a move by 70.
    object.setPosition(object.x() + x - bounds.x, object.y() + y - bounds.y);
}

vg::DisplayObject& scaleTo(double width, double height, vg::DisplayObject& object) {
    const Rect own = object.bounds();
    // Empty bounds would lead to a division by zero below, so such an object keeps its scale.
    if (own.empty())
        return object;
    // The new scale replaces the old one. An unscaled drawing of 200 by 100, fitted to 50 by 50,
    // gets 50 / 200 = 0.25 and ends up 50 by 25.
    const double scale = object.width() > object.height() ? width / own.width : height / own.height;
    object.setScaleX(object.scaleX() < 0 ? -scale : scale);
    object.setScaleY(object.scaleY() < 0 ? -scale : scale);
    return object;
}

void center(const ObjectPtr& object, vg::Container* container) {
    if (!object || !container)
        return;
    const Rect own = object->bounds();
    // The container is measured before the object joins it, since the new child could change its
    // size. A width of 300 and an object 100 wide give x = 100.
    object->setPosition((container->width() - own.width) / 2, (container->height() - own.height) / 2);
    container->addChild(object);
}

void addAtSamePosition(const ObjectPtr& object, const vg::DisplayObject* target, bool fit, bool centered) {
    if (!object || !target || !target->parent())
        return;
    // Fitting comes first because the placement below reads the object's new scale and size.
    if (fit)
        scaleTo(target->bounds().width, target->bounds().height, *object);

    const Rect own = object->bounds();
    // Takes out the gap between the object's origin and its drawing. With own.x at -10, a scale of
    // 2 and the target at x 100, the object goes to 120, so its drawing starts at 100.
    Point place = target->position() - Point{own.x * object->scaleX(), own.y * object->scaleY()};
    // Half the difference in size is added: a target 80 wide and an object 20 wide shift it by 30.
    if (centered)
        place = place + Point{target->width() - object->width(), target->height() - object->height()} * 0.5;
    object->setPosition(place.x, place.y);
    target->parent()->addChild(object);
}

void readd(const ObjectPtr& object) {
    if (object && object->parent())
        object->parent()->addChild(object);
}

ObjectPtr safeRemove(ObjectPtr object) {
    if (object)
        object->removeFromParent();
    return object;
}

void safeRemoveAllChildren(vg::Container* container) {
    if (container)
        container->removeChildren();
}

void safeRemoveAllChildrenOfType(vg::Container& container, std::string_view className) {
    // The loop runs over a copy, because removeChild changes the container's list. Children whose
    // class names are not known stay.
    for (const ObjectPtr& child : std::vector(container.children())) {
        if (const auto classes = classNamesOf(*child); classes && classes->base == className)
            container.removeChild(child.get());
    }
}

void safeRemoveAllFromArray(const std::vector<ObjectPtr>& objects) {
    // A copy, since the list may be some container's own children.
    for (const ObjectPtr& object : std::vector(objects))
        safeRemove(object);
}

bool isChildOf(const vg::DisplayObject& object, const vg::Container& container) {
    return container.contains(object.parent());
}

bool isChildOrSelfOf(const vg::DisplayObject& object, const vg::DisplayObject& other) {
    const auto* container = dynamic_cast<const vg::Container*>(&other);
    // An object that is not a container can match only itself.
    return &object == &other || (container && isChildOf(object, *container));
}

void cacheChildrenAsBitmap(vg::Container& container) {
    for (const ObjectPtr& child : container.children())
        child->setCacheAsBitmap(true);
}

void drawBounds(vg::Container& container) {
    constexpr std::uint32_t RED = 0xFF0000;
    const auto box = std::make_shared<vg::Drawing>();
    // The bounds are read before the box is added. Each call adds another box.
    box->fillRect(container.bounds(), RED);
    container.addChildAt(box, 0);
}

void showEventListeners(std::string_view eventType, const vg::DisplayObject& object) {
    [[maybe_unused]] const bool listenedTo = object.hasEventListener(EventKey<>{eventType});
    if (const auto* container = dynamic_cast<const vg::Container*>(&object)) {
        for (const ObjectPtr& child : container->children())
            showEventListeners(eventType, *child);
    }
}

ObjectPtr newInstance(std::string_view className) {
    return ModuleArt::make(className);
}

ObjectPtr clone(const vg::DisplayObject& source, bool add) {
    ObjectPtr copy = newInstance(source.className());
    if (!copy)
        copy = blankOfSameKind(source);

    copy->setPosition(source.x(), source.y());
    copy->setScaleX(source.scaleX());
    copy->setScaleY(source.scaleY());
    copy->setRotation(source.rotation());
    copy->setAlpha(source.alpha());
    copy->setFilters(source.filters());
    copy->setCacheAsBitmap(source.cacheAsBitmap());
    if (add && source.parent())
        source.parent()->addChild(copy);
    return copy;
}

std::shared_ptr<vg::TextField> cloneText(std::string_view text, const vg::TextField& model) {
    // Only size, format and the new text are set; position, scale and filters are left to the
    // caller, as clone does.
    auto field = std::make_shared<vg::TextField>(model.width(), model.height());
    field->setFormat(model.format());
    field->setText(text);
    return field;
}

} // namespace vesko::halloween::Util
