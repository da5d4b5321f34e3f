/*
 * Edits and draws a single line of text held as code points, so that the caret, the anchor and the
 * maximum length all count characters and not bytes. Input comes from the overlay through
 * `insert`, `edit` and `placeCaret`; edits by the player end in `changed`, which sends `CHANGE`.
 * The laid-out line is a cache, built when first needed and dropped when the text, font or masking
 * changes. Whatever alters the picture must also note it in `DrawnChanges`, or the runtime goes on
 * showing the old frame.
 */
#include "platform/window/NativeTextField.h"

#include "platform/core/FrameClock.h"
#include "platform/core/Utf8.h"
#include "platform/gpu/DeviceTextLayout.h"
#include "platform/gpu/Renderer.h"
#include "platform/window/NativeOverlay.h"
#include "platform/window/Runtime.h"

namespace vesko {

namespace {

constexpr char32_t MASK = U'\u2022';
constexpr char32_t DELETE_CHARACTER = 0x7F;
constexpr double PADDING = 2;
constexpr double CARET_WIDTH = 2;
// One whole blink: half of it lit, half dark.
constexpr double BLINK_SECONDS = 1.1;
constexpr std::uint32_t SELECTION_COLOR = 0xB8DCFF;

} // namespace

NativeTextField::NativeTextField() = default;

NativeTextField::~NativeTextField() {
    // Nobody may have detached it, and the overlay only finds it gone when it next draws.
    if (_overlay && _visible)
        DrawnChanges::note();
}

std::string NativeTextField::text() const {
    return utf8::encode(_text);
}

void NativeTextField::setText(std::string_view text) {
    _text = utf8::decode(text);
    // An old anchor could point past the end of the new text. The caret is moved last because
    // `moveCaret` limits it to the length of the text.
    _anchor.reset();
    _layout.reset();
    DrawnChanges::note();
    moveCaret(_text.size());
}

std::string NativeTextField::shownText() const {
    // One dot for each code point, so caret positions mean the same in the masked line as in the
    // real text.
    return _masked ? utf8::encode(std::u32string(_text.size(), MASK)) : text();
}

void NativeTextField::setFont(std::string family, double size) {
    if (family == _format.font && size == _format.size)
        return;
    _format.font = std::move(family);
    _format.size = size;
    _layout.reset();
    DrawnChanges::note();
}

void NativeTextField::setMasked(bool masked) {
    if (changeTo(_masked, masked))
        _layout.reset();
}

void NativeTextField::setAllowedCharacters(std::optional<std::string_view> characters) {
    _allowed = characters ? std::optional(utf8::decode(*characters)) : std::nullopt;
}

void NativeTextField::attach() {
    _overlay = &runtime().overlay();
    _overlay.get()->add(*this);
    DrawnChanges::note();
}

void NativeTextField::detach() {
    if (const auto overlay = _overlay.lock()) {
        // Reset before `remove`, which may send focus events: their listeners then see a field
        // without focus, and a second `detach` from one of them does nothing.
        _overlay.reset();
        overlay->remove(*this);
        DrawnChanges::note();
    }
}

void NativeTextField::setVisible(bool visible) {
    changeTo(_visible, visible);
    if (!visible && hasFocus())
        _overlay.get()->clearFocus();
}

void NativeTextField::focus() {
    if (_overlay)
        _overlay.get()->setFocus(this);
}

bool NativeTextField::hasFocus() const {
    return _overlay && _overlay.get()->focus() == this;
}

bool NativeTextField::showsCaret() const {
    // Counted from the last caret move, so the caret is lit while it is being moved. At 0.7
    // seconds it is dark; at 1.3 the remainder is 0.2 and it is lit again.
    return hasFocus() && std::fmod(frameClock().elapsed() - _caretMovedAt, BLINK_SECONDS) < BLINK_SECONDS / 2;
}

void NativeTextField::dispose() {
    removeEventListeners();
    detach();
}

void NativeTextField::insert(std::string_view typed) {
    const std::u32string characters = utf8::decode(typed);
    // What cannot be typed leaves the selection as it is.
    if (std::ranges::none_of(characters, [this](char32_t character) { return allows(character); }))
        return;
    // Typing over a selection with the same text changes nothing in the end, and then sends no
    // `CHANGE`.
    const std::u32string before = _text;
    eraseSelection();
    for (const char32_t character : characters) {
        // Tested for each character after the selection is gone, so long input is cut and not
        // refused: with a limit of 5, "xyz" typed at the end of "abc" gives "abcxy".
        const bool full = _maxLength > 0 && std::ssize(_text) >= _maxLength;
        if (!full && allows(character)) {
            _text.insert(_caret, 1, character);
            moveCaret(_caret + 1);
        }
    }
    if (_text != before)
        changed();
}

void NativeTextField::edit(Key key) {
    if (key == Key::SelectAll) {
        _anchor = 0;
        moveCaret(_text.size());
        return;
    }
    if (_anchor) {
        const std::size_t start = std::min(*_anchor, _caret);
        const std::size_t end = std::max(*_anchor, _caret);
        // Deleting a selection is the whole edit; going on would take one more character.
        if ((key == Key::Backspace || key == Key::Delete) && eraseSelection()) {
            changed();
            return;
        }
        _anchor.reset();
        // An arrow first goes to that end of the selection.
        if (key == Key::Left || key == Key::Right) {
            moveCaret(key == Key::Left ? start : end);
            return;
        }
    }
    // Remembered before the caret moves. Backspace steps left and then erases at the caret: in
    // "abc" with the caret at 1, it moves to 0 and takes out the "a". Looking at the caret
    // afterwards would mistake this for the start.
    const bool atStart = _caret == 0;
    if ((key == Key::Left || key == Key::Backspace) && !atStart)
        moveCaret(_caret - 1);
    else if (key == Key::Right)
        moveCaret(_caret + 1);
    else if (key == Key::Home || key == Key::End)
        moveCaret(key == Key::Home ? 0 : _text.size());

    if ((key == Key::Backspace && !atStart) || (key == Key::Delete && _caret < _text.size())) {
        _text.erase(_caret, 1);
        changed();
    }
}

void NativeTextField::placeCaret(double x) {
    _anchor.reset();
    // `x` counts from the left edge of the box; the padding and the scroll turn it into a place in
    // the laid-out line.
    moveCaret(layout().indexAt(x - PADDING + _scroll));
}

void NativeTextField::draw(Renderer& renderer, const Rect& box) {
    const double room = std::max(0.0, box.width - 2 * PADDING);
    const double caretX = layout().caretX(_caret);
    // The text slides just enough to keep the caret in view, and shows its start when nobody is typing.
    const double furthest = std::max(0.0, layout().caretX(_text.size()) - room);
    _scroll = hasFocus() ? std::clamp(std::min(_scroll, furthest), caretX - room, caretX) : 0;

    const Point start{box.x + PADDING - _scroll, box.center().y};
    if (hasFocus() && _anchor && *_anchor != _caret) {
        // Both ends are kept to the visible part, so a long selection does not paint outside the
        // box.
        const double from = std::clamp(layout().caretX(*_anchor), _scroll, _scroll + room);
        const double to = std::clamp(caretX, _scroll, _scroll + room);
        renderer.fillRect({start.x + std::min(from, to), start.y - _format.size / 2, std::abs(to - from), _format.size},
                          SELECTION_COLOR);
    }
    // These bounds are the edges of the box, measured in the line's own coordinates.
    layout().showOnly(_scroll - PADDING, _scroll + room + PADDING);
    layout().draw(renderer, {start.x, start.y - layout().height() / 2}, _color);

    if (showsCaret()) {
        const Point top = renderer.snapped({start.x + caretX, start.y - _format.size / 2});
        renderer.fillRect({top.x, top.y, CARET_WIDTH, _format.size}, _color);
    }
}

bool NativeTextField::allows(char32_t character) const {
    // Control characters are refused even when no list is set.
    if (character < U' ' || character == DELETE_CHARACTER)
        return false;
    if (!_allowed)
        return true;

    for (std::u32string_view rest = *_allowed; !rest.empty();) {
        // A hyphen makes a range only between two characters: "a-z?" is read as a range and then
        // "?", while a hyphen at the start or end stands for itself. An empty list allows nothing.
        const bool range = rest.size() >= 3 && rest[1] == U'-';
        if (character >= rest[0] && character <= rest[range ? 2 : 0])
            return true;
        rest.remove_prefix(range ? 3 : 1);
    }
    return false;
}

DeviceTextLayout& NativeTextField::layout() {
    // The reference holds until the next reset of `_layout`, so fetch it anew after an edit.
    if (!_layout)
        _layout = std::make_unique<DeviceTextLayout>(utf8::decode(shownText()), _format, std::nullopt);
    return *_layout;
}

void NativeTextField::moveCaret(std::size_t index) {
    // Callers may pass an index past the end, as the right arrow does there.
    _caret = std::min(index, _text.size());
    _caretMovedAt = frameClock().elapsed();
    DrawnChanges::note();
}

bool NativeTextField::eraseSelection() {
    // The anchor goes even when it equals the caret, so no empty selection is left behind. For
    // anchor 5 and caret 2, three characters go from index 2 and the caret stays there.
    const auto anchor = std::exchange(_anchor, std::nullopt);
    if (!anchor || *anchor == _caret)
        return false;
    const std::size_t start = std::min(*anchor, _caret);
    _text.erase(start, std::max(*anchor, _caret) - start);
    moveCaret(start);
    return true;
}

void NativeTextField::changed() {
    // Dropped before the event, so a listener that measures or replaces the text does not meet the
    // old layout.
    _layout.reset();
    DrawnChanges::note();
    dispatchEvent(CHANGE);
}

} // namespace vesko
