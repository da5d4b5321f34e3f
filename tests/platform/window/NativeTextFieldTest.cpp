/*
 * Drives native text fields with simulated keys, typed text and taps, and checks their text, their
 * events and the drawn window. addField attaches a field that appends its focus and keyboard
 * events to heard, so one string shows the order across several fields, while changes counts the
 * edits. Keys go to the runtime and not to a field, so their effect depends on which field has the
 * focus.
 */
#include "platform/window/NativeTextField.h"
#include "platform/gpu/Button.h"
#include "platform/window/NativeOverlay.h"
#include "support/StageTest.h"

namespace vesko {
namespace {

class NativeFields : public StageTest {
protected:
    /// 200 x 30 device pixels at (100, y). Its events go into `heard`.
    std::shared_ptr<NativeTextField> addField(const std::string& name, double y) {
        auto field = std::make_shared<NativeTextField>();
        field->setViewPort({100, y, 200, 30});
        field->setFont("Arial", 18);
        field->attach();
        // name and what are copied into the listener, because both are gone by the time an event
        // arrives.
        const auto note = [this, name](std::string what) { return [=, this] { heard += name + "." + what + " "; }; };
        field->addEventListener(NativeTextField::FOCUS_IN, &owner, note("in"));
        field->addEventListener(NativeTextField::FOCUS_OUT, &owner, note("out"));
        field->addEventListener(NativeTextField::KEYBOARD_UP, &owner, note("up"));
        field->addEventListener(NativeTextField::KEYBOARD_DOWN, &owner, note("down"));
        field->addEventListener(NativeTextField::CHANGE, &owner, [this] { ++changes; });
        return field;
    }

    static void press(std::initializer_list<Key> keys) {
        for (const Key key : keys)
            runtime().pressKey(key);
    }

    std::string heard;
    int changes = 0;
};

TEST_F(NativeFields, EditByCharacterNotByByte) {
    const auto field = addField("a", 100);
    field->focus();
    press({Key::Backspace, Key::Delete, Key::Left});
    EXPECT_EQ(changes, 0);

    runtime().typeText("zoë€!");
    // The text goes from zoë! to zöoë!, zöë! and öë!, each key taking out a whole character
    // however many bytes it has. Right at the end does nothing, and the line break is not
    // inserted. That makes six changes: three deletions and three typed texts, each text counted
    // once.
    press({Key::Left, Key::Backspace, Key::Left, Key::Left});
    runtime().typeText("ö");
    press({Key::Delete, Key::Home, Key::Delete, Key::End, Key::Right});
    runtime().typeText("?\n");

    EXPECT_EQ(field->text(), "öë!?");
    EXPECT_EQ(changes, 6);
    field->setMasked(true);
    EXPECT_EQ(field->shownText(), "••••");
}

TEST_F(NativeFields, WhatIsSelectedIsReplacedOrTakenOutWhole) {
    // Left and Home drop a selection and go to its start, Right and End to its end. In the last
    // row Backspace therefore takes out only the final letter.
    const struct {
        std::vector<Key> keys;
        std::string typed;
        std::string text;
    } cases[] = {
        // Retyping a password that was refused.
        {{Key::SelectAll}, "leo", "leo"},
        {{Key::SelectAll, Key::Backspace}, "", ""},
        {{Key::SelectAll, Key::Delete}, "!", "!"},
        {{Key::SelectAll, Key::Left}, "x", "xmia"},
        {{Key::SelectAll, Key::Right}, "x", "miax"},
        {{Key::SelectAll, Key::Home}, "x", "xmia"},
        {{Key::Home}, "x", "xmia"},
        {{Key::Home, Key::End}, "x", "miax"},
        {{Key::Left, Key::SelectAll, Key::End, Key::Backspace}, "", "mi"},
    };
    for (const auto& [keys, typed, text] : cases) {
        // A new field for each row, disposed of at the end, so that neither selection nor focus
        // carries over.
        const auto field = addField("a", 100);
        field->setText("mia");
        field->focus();
        for (const Key key : keys)
            runtime().pressKey(key);
        runtime().typeText(typed);
        EXPECT_EQ(field->text(), text) << typed;
        field->dispose();
    }

    // A character that the field refuses keeps the selection, and the one after it replaces the selection.
    const auto field = addField("b", 100);
    field->setAllowedCharacters("a-z");
    field->setText("mia");
    field->focus();
    press({Key::SelectAll});
    runtime().typeText("5");
    EXPECT_EQ(field->text(), "mia");
    runtime().typeText("sun");
    EXPECT_EQ(field->text(), "sun");
}

TEST_F(NativeFields, LimitsBindThePlayerButNotTheCode) {
    const auto field = addField("a", 100);
    field->setAllowedCharacters(" a-zA-Z?!");
    field->setMaxLength(8);
    field->focus();

    runtime().typeText("Hi 5-é, Mia! more");
    // The 5, the hyphen, the é and the comma are refused and use up none of the eight places, so
    // both spaces remain and the text is full at the exclamation mark.
    EXPECT_EQ(field->text(), "Hi  Mia!");
    field->setText("Click here, or press 1");
    runtime().typeText("x");
    EXPECT_EQ(field->text(), "Click here, or press 1");
    // Only the first typing counts: setText raises no CHANGE, and neither does a letter that finds
    // the field full.
    EXPECT_EQ(changes, 1);
}

TEST_F(NativeFields, TabAndEnterMoveTheFocus) {
    const auto a = addField("a", 100);
    const auto hidden = addField("hidden", 150);
    auto b = addField("b", 200);
    hidden->setVisible(false);

    press({Key::Enter});
    hidden->focus();
    EXPECT_EQ(heard, "");
    // With no focus, Tab goes to the first visible field. After that it passes over the hidden one
    // and goes round from b to a, and a field reports out and down before the next one reports in.
    // Enter ends the focus.
    press({Key::Tab, Key::Tab, Key::Tab, Key::Enter});
    EXPECT_EQ(std::exchange(heard, ""), "a.in a.up a.out a.down b.in b.up b.out b.down a.in a.up a.out a.down ");

    b.reset();
    // With a as the only visible field left, Enter gives it the focus, though it did nothing at
    // the start with two to choose from. Hiding the field then takes the focus away.
    press({Key::Enter});
    a->setVisible(false);
    EXPECT_EQ(heard, "a.in a.up a.out a.down ");
}

TEST_F(NativeFields, SwallowTouchesAndLoseTheFocusBeforeAButtonTriggers) {
    services.provide(std::make_shared<Runtime>(ScreenSettings{.width = 2048, .height = 1536}));
    const auto button = stage().addNew<Button>(plainTexture(1000, 700));
    button->addEventListener(DisplayEvent::TRIGGERED, &owner, [this] { heard += "trigger"; });
    const auto field = addField("a", 100);
    field->setText("end");

    // Taps are in stage units, fields in device pixels, and this screen has two pixels to a unit.
    // The tap lands on (102, 110), at the left edge of the text, so typing goes in before it. The
    // next one, at (400, 230), is outside the field and reaches the button.
    tap(51, 55);
    runtime().typeText("the ");
    tap(200, 115);

    EXPECT_EQ(field->text(), "the end");
    EXPECT_EQ(heard, "a.in a.up a.out a.down trigger");
}

TEST_F(NativeFields, OwnerMayDropTheFieldInItsFocusOut) {
    auto a = addField("a", 100);
    auto b = addField("b", 200);
    // Runs after the listener from addField, so a.out is still noted. std::exchange empties the
    // variable first and keeps the field alive until dispose returns. With b gone too, neither
    // a.down nor b.in may follow.
    a->addEventListener(NativeTextField::FOCUS_OUT, &owner, [&] {
        std::exchange(a, nullptr)->dispose();
        std::exchange(b, nullptr)->dispose();
    });
    a->focus();

    press({Key::Tab, Key::Tab});

    EXPECT_EQ(heard, "a.in a.up a.out ");
    EXPECT_EQ(runtime().overlay().focus(), nullptr);
}

TEST_F(NativeFields, LongTextStaysInsideTheBoxWithTheCaretInView) {
    const auto field = addField("a", 100);
    field->focus();
    runtime().typeText(std::string(2000, 'm') + std::string(12, ' '));

    const Bitmap frame = picture();
    const IntRect ink = inkedArea(frame, {0, 80, 400, 70});
    EXPECT_NEAR(ink.x, 100, 5);
    EXPECT_EQ(ink.right(), 300);
    // The twelve spaces lie between the last letter and the caret. This gap is therefore empty and
    // the ink that ends at 300 is the caret, which shows that the view has followed it.
    EXPECT_TRUE(inkedArea(frame, {260, 80, 35, 70}).empty());
}

TEST_F(NativeFields, TheSelectionIsShownBehindTheText) {
    constexpr std::uint32_t SELECTION = 0xB8DCFF;
    const auto field = addField("a", 100);
    field->setText("mmmm");
    field->focus();
    // Above the letters, within the line.
    const auto isSelected = [this] { return hasColor(picture(), 110, 108, SELECTION); };
    EXPECT_FALSE(isSelected());
    press({Key::SelectAll});
    EXPECT_TRUE(isSelected());
    press({Key::End});
    EXPECT_FALSE(isSelected());
}

} // namespace
} // namespace vesko
