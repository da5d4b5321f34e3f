/*
 * Routes input and drawing for the layer above the stage. Fields register themselves as weak
 * entries, kept from bottom to top, and methods that walk them first pin the shown ones through
 * `shownFields`. Focus is one weak reference that `setFocus` changes, telling the old field before
 * the new one. While an alert is up, typed text and most keys stop here, and new touches go to the
 * alert's own stage. Event listeners run in the middle of these methods, so state is settled
 * before they are called and checked again after.
 */
#include "platform/window/NativeOverlay.h"

#include "platform/gpu/Renderer.h"
#include "platform/window/AlertBox.h"
#include "platform/window/NativeTextField.h"

#include <ranges>

namespace vesko {

namespace {

/// A field is often no taller than its letters; a finger needs a little more.
constexpr double TOUCH_MARGIN = 6;

} // namespace

// The factors turn device pixels into design pixels: a stage 1024 wide on a screen 2048 wide gives
// 0.5, so a field at x 300 is drawn and touched at 150.
NativeOverlay::NativeOverlay(const Stage& stage, Point screen)
    : _designPerDevice{stage.stageWidth() / screen.x, stage.stageHeight() / screen.y},
      _alertLayer(std::make_shared<Stage>(stage.stageWidth(), stage.stageHeight())) {}

NativeTextField* NativeOverlay::focus() const {
    return _focus.get();
}

void NativeOverlay::setFocus(NativeTextField* field) {
    const auto shows = [](const NativeTextField& candidate) { return candidate._overlay && candidate.visible(); };
    if (field == focus() || (field && !shows(*field)))
        return;

    // Pins the new field, since listeners of the old one may let go of it before its turn comes.
    const auto next = shared(field);
    if (const auto previous = _focus.lock()) {
        // Cleared before the events go out, so listeners find no focus, and a nested call cannot
        // send the same field a second `FOCUS_OUT`.
        _focus.reset();
        DrawnChanges::note();
        previous->dispatchEvent(NativeTextField::FOCUS_OUT);
        previous->dispatchEvent(NativeTextField::KEYBOARD_DOWN, {});
    }
    // Those listeners may have hidden the field, or given the focus to another.
    if (!next || !shows(*next) || focus())
        return;

    _focus = next;
    DrawnChanges::note();
    next->moveCaret(next->_text.size());
    next->dispatchEvent(NativeTextField::FOCUS_IN);
    // A `FOCUS_IN` listener may already have moved the focus on; the keyboard event would then be
    // out of place.
    if (next->hasFocus())
        next->dispatchEvent(NativeTextField::KEYBOARD_UP, {});
}

std::vector<std::shared_ptr<NativeTextField>> NativeOverlay::shownFields() const {
    std::vector<std::shared_ptr<NativeTextField>> shown;
    for (const auto& entry : _fields) {
        if (const auto field = entry.lock(); field && field->visible())
            shown.push_back(field);
    }
    return shown;
}

Rect NativeOverlay::boxOf(const NativeTextField& field) const {
    return Matrix::scaling(_designPerDevice.x, _designPerDevice.y).bounds(field.viewPort());
}

void NativeOverlay::showAlert(Owner owner, const AlertText& text, std::function<void(int)> onAnswer) {
    _alertLayer->removeChildren(true);
    // If the owner has gone by the time a button is pressed, the answer is dropped. The pin holds
    // the owner for the length of the call.
    _alertLayer->addNew<AlertBox>(_alertLayer->area(), text, [owner, onAnswer = std::move(onAnswer)](int button) {
        if (const auto pin = owner.lock())
            onAnswer(button);
    });
}

bool NativeOverlay::touch(int id, TouchPhase phase, Point position) {
    // Only a beginning is ever used up: a stage ignores the rest of a touch that it did not see begin.
    if (phase != TouchPhase::Began || alertShown()) {
        // Moves and ends are passed on even when no alert is up, because the alert may have gone
        // while a finger was still down on its layer.
        _alertLayer->touch(id, phase, position);
        return phase == TouchPhase::Began;
    }

    const auto fields = shownFields();
    // Goes from the top down, so where two fields overlap the upper one gets the touch.
    for (const auto& field : fields | std::views::reverse) {
        const Rect box = boxOf(*field);
        if (box.inflated(0, TOUCH_MARGIN).contains(position)) {
            setFocus(field.get());
            // Must follow `setFocus`, which puts the caret at the end of a newly focused field. In
            // a field that already had the focus, this alone moves the caret.
            field->placeCaret(position.x - box.x);
            return true;
        }
    }
    clearFocus();
    return false;
}

bool NativeOverlay::pressKey(Key key) {
    // `Back` goes through to the app even under an alert, while `Menu` is held back by one.
    if (key == Key::Back || key == Key::Menu)
        return key == Key::Menu && alertShown();
    if (alertShown())
        return true;

    const auto focused = _focus.lock();
    const auto fields = shownFields();
    if (key == Key::Enter && focused)
        clearFocus();
    else if (key == Key::Enter && fields.size() == 1)
        setFocus(fields.front().get());
    else if ((key == Key::Tab || key == Key::BackTab) && !fields.empty())
        focusNeighbour(key == Key::Tab ? 1 : -1);
    else if (focused)
        focused->edit(key);
    else
        return false;
    return true;
}

void NativeOverlay::typeText(std::string_view text) {
    if (const auto focused = _focus.lock(); focused && !alertShown())
        focused->insert(text);
}

void NativeOverlay::draw(Renderer& renderer) {
    for (const auto& field : shownFields())
        field->draw(renderer, boxOf(*field));
    renderer.drawObject(*_alertLayer);
}

bool NativeOverlay::caretLit() const {
    const NativeTextField* field = focus();
    return field && field->showsCaret();
}

void NativeOverlay::add(NativeTextField& field) {
    // Taking out an earlier entry first means that attaching again moves a field to the top
    // instead of listing it twice. Entries of fields that are gone are swept out as well.
    std::erase_if(_fields, [&](const auto& entry) { return !entry || entry.get() == &field; });
    _fields.emplace_back(&field);
}

void NativeOverlay::remove(NativeTextField& field) {
    std::erase_if(_fields, [&](const auto& entry) { return entry.get() == &field; });
    if (focus() == &field)
        clearFocus();
}

void NativeOverlay::focusNeighbour(int step) {
    const auto fields = shownFields();
    const auto count = std::ssize(fields);
    // With no focus nothing is found, `current` equals `count`, and either direction starts at the
    // first field. Adding `count` keeps the remainder from going negative: from field 0 of 3, a
    // step of -1 gives (0 - 1 + 3) % 3 = 2. The caller makes sure that at least one field shows.
    const auto current = std::ranges::find(fields, _focus.lock()) - fields.begin();
    setFocus(fields[current == count ? 0 : (current + step + count) % count].get());
}

} // namespace vesko
