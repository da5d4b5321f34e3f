#pragma once

#include "platform/gpu/Stage.h"
#include "platform/window/Key.h"

#include <functional>

namespace vesko {

class NativeTextField;

struct AlertText {
    std::string title;
    std::string message;
    std::string firstButton;
    std::string secondButton;
};

/// What lies above the stage and gets input before it: the native text fields, and above those the alert.
class NativeOverlay : public Object {
public:
    /// `screen` is the size in device pixels of what `stage` is in design pixels.
    NativeOverlay(const Stage& stage, Point screen);

    /// Null when no field has the focus.
    NativeTextField* focus() const;
    /// Null clears the focus.
    void setFocus(NativeTextField* field);
    void clearFocus() { setFocus(nullptr); }
    /// The fields that show, from the bottom up.
    std::vector<std::shared_ptr<NativeTextField>> shownFields() const;
    /// In design pixels.
    Rect boxOf(const NativeTextField& field) const;

    /// Takes all input until a button is pressed, then goes and calls `onAnswer` with 0 for the first button or 1 for
    /// the second. The app runs on behind it. A new alert replaces one that is up, unanswered.
    void showAlert(Owner owner, const AlertText& text, std::function<void(int)> onAnswer);
    bool alertShown() const { return _alertLayer->numChildren() > 0; }
    /// Holds the alert, named "alert", whose buttons are named by their texts.
    Stage& alertLayer() const { return *_alertLayer; }

    /// These two return true when the input is used up and must not reach the app.
    bool touch(int id, TouchPhase phase, Point position);
    bool pressKey(Key key);
    void typeText(std::string_view text);
    void draw(Renderer& renderer);
    /// A caret is lit; it goes on and off as it blinks.
    bool caretLit() const;

private:
    friend class NativeTextField;

    void add(NativeTextField& field);
    void remove(NativeTextField& field);
    void focusNeighbour(int step);

    Point _designPerDevice;
    std::vector<Weak<NativeTextField>> _fields;
    Weak<NativeTextField> _focus;
    std::shared_ptr<Stage> _alertLayer;
};

} // namespace vesko
