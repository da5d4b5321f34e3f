#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Geometry.h"
#include "platform/gpu/DrawnChanges.h"
#include "platform/gpu/TextFormat.h"
#include "platform/window/Key.h"

#include <optional>

namespace vesko {

class DeviceTextLayout;
class NativeOverlay;
class Renderer;

/// One line of editable text on the overlay, above everything on the stage. It has no background of its own.
///
/// It shows while it is attached and visible. The overlay does not own it: it goes with whoever made it.
class NativeTextField : public EventDispatcher {
public:
    /// The player has changed the text.
    static constexpr EventKey<> CHANGE{"change"};
    static constexpr EventKey<> FOCUS_IN{"focusIn"};
    static constexpr EventKey<> FOCUS_OUT{"focusOut"};
    /// Sent right after the two above, with the soft keyboard's rectangle; on a desktop that is empty.
    static constexpr EventKey<Rect> KEYBOARD_UP{"keyboardUp"};
    static constexpr EventKey<Rect> KEYBOARD_DOWN{"keyboardDown"};

    NativeTextField();
    ~NativeTextField() override;

    /// What tests and tools find the field by.
    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    std::string text() const;
    /// Ignores the allowed characters and the maximum length, and sends no `CHANGE`.
    void setText(std::string_view text);
    /// As the player sees it: dots when masked.
    std::string shownText() const;

    /// In device pixels.
    const Rect& viewPort() const { return _viewPort; }
    void setViewPort(const Rect& area) { changeTo(_viewPort, area); }
    /// The size is in design pixels, so the text grows with the screen as its box does.
    void setFont(std::string family, double size);
    void setColor(std::uint32_t rgb) { changeTo(_color, rgb); }
    bool masked() const { return _masked; }
    void setMasked(bool masked);
    /// Characters and ranges, as in " a-zA-Z?!"; none allows every character.
    void setAllowedCharacters(std::optional<std::string_view> characters);
    /// 0 is no limit.
    void setMaxLength(int characters) { _maxLength = characters; }

    /// Puts the field on top of the overlay. Tab goes through the fields in the order in which they were attached.
    void attach();
    /// Takes it off; like hiding it, this drops its focus.
    void detach();
    bool visible() const { return _visible; }
    void setVisible(bool visible);

    /// Does nothing unless the field shows.
    void focus();
    bool hasFocus() const;
    /// The caret blinks while the field has the focus.
    bool showsCaret() const;
    /// Drops the listeners, then detaches.
    void dispose();

private:
    friend class NativeOverlay;

    void insert(std::string_view typed);
    void edit(Key key);
    void placeCaret(double x);
    void draw(Renderer& renderer, const Rect& box);
    bool allows(char32_t character) const;
    DeviceTextLayout& layout();
    void moveCaret(std::size_t index);
    /// Takes out the selected text, if any; tells whether there was some.
    bool eraseSelection();
    void changed();

    std::string _name;
    std::u32string _text;
    Rect _viewPort;
    TextFormat _format;
    std::uint32_t _color = 0x000000;
    bool _masked = false;
    std::optional<std::u32string> _allowed;
    int _maxLength = 0;
    bool _visible = true;
    Weak<NativeOverlay> _overlay;

    std::size_t _caret = 0;
    /// Where the selection starts; it ends at the caret. None when nothing is selected.
    std::optional<std::size_t> _anchor;
    double _caretMovedAt = 0;
    double _scroll = 0;
    std::unique_ptr<DeviceTextLayout> _layout;
};

} // namespace vesko
