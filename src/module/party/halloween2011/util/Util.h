#pragma once

#include "common/util/ObjectStateCapture.h"
#include "common/util/Util.h"
#include "platform/net/Address.h"
#include "platform/vg/Container.h"
#include "platform/vg/TextField.h"

#include <variant>

/// The module's helpers. They work on the vector display list, and take null wherever they take a pointer.
namespace vesko::halloween::Util {

using ObjectPtr = std::shared_ptr<vg::DisplayObject>;

inline constexpr vg::ColorMatrixFilter GREY_FILTER{
    {0.3086, 0.6094, 0.082, 0, 0, 0.3086, 0.6094, 0.082, 0, 0, 0.3086, 0.6094, 0.082, 0, 0, 0, 0, 0, 1, 0}};
inline constexpr vg::DropShadowFilter NORMAL_SHADOW{2, 45, {.color = 0, .blurX = 2, .blurY = 2, .strength = 0.75}};
inline constexpr vg::DropShadowFilter PRESSED_SHADOW{1, 45, {.color = 0, .blurX = 1, .blurY = 1, .strength = 1}};

using vesko::Util::shuffle;

/// Objects are freed as soon as nobody holds them, so there is never anything to collect.
inline void runGC() {}

void disableButton(vg::DisplayObject& object);
void enableButton(vg::DisplayObject& object);
void grayOut(vg::DisplayObject& object);
/// Gives the object a shadow, and makes it dip while it is pressed.
void makeButton(vg::DisplayObject& object);
/// The record that the handlers below share: an object captured in it dips when they are told of a press.
ObjectStateCapture& pressRecord();
/// The press effect on the object that a notice was sent to.
void onPress(Event& notice);
void onRelease(Event& notice);
void onRollOut(Event& notice);
/// Forgets the shared press record of the object that a removal notice is about.
void onRemoved(Event& notice);
/// The press effect itself: the object dips by a pixel and its shadow becomes the pressed one, for good.
void pressDown(ObjectStateCapture::State& captured, vg::DisplayObject& object);
/// Back to where it was captured; the shadow stays as the press left it.
void pressUp(const ObjectStateCapture::State& captured, vg::DisplayObject& object);

/// Moves the object by as much as would bring `bounds` to (x, y).
void setBoundPosition(vg::DisplayObject& object, const Rect& bounds, double x, double y);
/// Scales evenly until the longer side fits. A mirrored object stays mirrored.
vg::DisplayObject& scaleTo(double width, double height, vg::DisplayObject& object);
/// Adds the object in the middle of the container.
void center(const ObjectPtr& object, vg::Container* container);
/// Adds the object beside `target`, with its drawn top-left corner at the target's position.
void addAtSamePosition(const ObjectPtr& object, const vg::DisplayObject* target, bool fit = false,
                       bool centered = false);
/// Puts the object above its siblings.
void readd(const ObjectPtr& object);

ObjectPtr safeRemove(ObjectPtr object);
void safeRemoveAllChildren(vg::Container* container);
void safeRemoveAllFromArray(const std::vector<ObjectPtr>& objects);
inline void safeRemoveAll(vg::Container* container) {
    safeRemoveAllChildren(container);
}
inline void safeRemoveAll(const std::vector<ObjectPtr>& objects) {
    safeRemoveAllFromArray(objects);
}
/// Takes off the children whose class derives directly from the class of that qualified name: not those of that very
/// class, nor those of classes further down.
void safeRemoveAllChildrenOfType(vg::Container& container, std::string_view className);

bool isChildOf(const vg::DisplayObject& object, const vg::Container& container);
bool isChildOrSelfOf(const vg::DisplayObject& object, const vg::DisplayObject& other);
void cacheChildrenAsBitmap(vg::Container& container);
/// For debugging: a red rectangle over the container's bounds, beneath its children.
void drawBounds(vg::Container& container);
/// For a debugger: asks the object and everything in it whether it is listened to, and changes nothing.
void showEventListeners(std::string_view eventType, const vg::DisplayObject& object);

/// A new instance of the symbol of that class name; null when there is none.
ObjectPtr newInstance(std::string_view className);
/// A new object of the same class, placed and filtered like `source`; with `add`, on top of the source's parent.
ObjectPtr clone(const vg::DisplayObject& source, bool add = false);
/// A field like `model` that holds `text`.
std::shared_ptr<vg::TextField> cloneText(std::string_view text, const vg::TextField& model);

using Value = std::variant<std::monostate, bool, double, std::string>;
/// True only for true, the number 1, and a text that reads as 1.
bool toBool(const Value& value);
/// The red, green and blue bytes in hexadecimal, each without leading zeros.
std::string dec2hex(std::uint32_t color);
/// Reads "a=1,b", where b has no value.
std::map<std::string, std::optional<std::string>> asMap(std::string_view text);
/// Reads "a=1&b=2". The whole text is URL-decoded first, so an encoded "&" separates too.
std::map<std::string, std::string> parseMap(std::string_view text);
/// Reads that form, undecoded, from a child text field into the container's properties, and removes the field.
void applySettings(vg::Container& container, std::string_view childName = "$settings");

std::optional<std::string> getClientCookieValue(std::string_view key);
bool setClientCookieValue(std::string_view key, std::string_view value);

/// A cookie of the page around the module; empty outside a page.
std::string getHttpCookie(std::string_view name);
/// Whether the launch parameters say that the module runs inside an outside game portal.
bool isInPortal();
/// The system's browser chooses the window, whatever its name.
bool openPopup(const Address& address, std::string_view window = "_self");
/// False when there is no page to size the pop-up; the address then opens as by `openPopup`.
bool openFixedSizePopUp(Address address, std::string_view window = "_self", int width = 800, int height = 600);

} // namespace vesko::halloween::Util
