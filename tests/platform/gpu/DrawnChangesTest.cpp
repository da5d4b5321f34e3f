/*
 * Checks that runtime().look() moves when the picture does, with runtime().fingerprint() as the
 * witness for what shows. The fixture lays out stage objects and two native text fields side by
 * side, and the tests change them and compare the values before and after. Changes pile up on the
 * same objects through the long list of cases, so their order matters. The last test goes one
 * level lower and watches the quads that a Renderer issues.
 */
#include "platform/gpu/AnimatedClip.h"
#include "platform/gpu/Button.h"
#include "platform/gpu/Quad.h"
#include "platform/gpu/Renderer.h"
#include "platform/gpu/Shape.h"
#include "platform/gpu/TextField.h"
#include "platform/window/NativeOverlay.h"
#include "platform/window/NativeTextField.h"
#include "support/StageTest.h"

namespace vesko {
namespace {

/// One of everything that draws, side by side on the stage.
class Looks : public StageTest {
protected:
    // The children get indices 0 to 5 in the order they are added, which the reordering cases
    // build on. Each has a place of its own, so no change is hidden behind a neighbour.
    Looks() {
        group = stage().addNew<Sprite>();
        image = group->addNew<Image>(plainTexture(10, 10));
        box = group->addNew<Quad>(10, 10, 0x00FF00);
        box->setX(20);
        text = group->addNew<TextField>(100, 20, "Hello");
        text->setY(20);
        shape = group->addNew<Shape>();
        shape->beginFill(0x0000FF);
        shape->drawRect({0, 50, 10, 10});
        button = group->addNew<Button>(plainTexture(10, 10), "", plainTexture(10, 10, 0xFF0000FF));
        button->setPosition(300, 0);
        clip = group->addNew<AnimatedClip>(plainTexture(10, 10), 12);
        clip->addFrame(plainTexture(10, 10, 0xFFFFFF00));
        clip->setX(60);
        field = std::make_shared<NativeTextField>();
        field->setViewPort({0, 100, 200, 30});
        field->setText("typed");
        field->attach();
        second = std::make_shared<NativeTextField>();
        second->setViewPort({0, 200, 200, 30});
        second->setText("more");
        second->attach();
    }
    // The fields were attached by hand and not added to the stage, so they are disposed by hand
    // too, second even after a case has detached it.
    ~Looks() override {
        field->dispose();
        second->dispose();
    }

    std::shared_ptr<Sprite> group;
    std::shared_ptr<Image> image;
    std::shared_ptr<Quad> box;
    std::shared_ptr<TextField> text;
    std::shared_ptr<Shape> shape;
    std::shared_ptr<Button> button;
    std::shared_ptr<AnimatedClip> clip;
    std::shared_ptr<NativeTextField> field;
    std::shared_ptr<NativeTextField> second;
};

TEST_F(Looks, EveryChangeThatShowsMovesTheLookAndOnlyThose) {
    // settles is false where a repeat may move the look once more, for instance because each call
    // makes a fresh texture or adds one more child.
    struct Case {
        const char* name;
        std::function<void()> change;
        /// Doing it twice is no second change.
        bool settles = true;
    };
    // The order counts, since no case is undone. The position moves on to 4, 4 after x and y were
    // set to 3, so it is still a change. Text, shape and the added quad all have x 0, so the
    // repeated sort settles only if equals keep their order. The second field is the one detached
    // because the first has just been hidden, and its going would not show.
    const std::vector<Case> cases{
        {"x", [&] { image->setX(3); }},
        {"y", [&] { image->setY(3); }},
        {"position", [&] { image->setPosition(4, 4); }},
        {"scale x", [&] { image->setScaleX(2); }},
        {"scale y", [&] { image->setScaleY(2); }},
        {"scale", [&] { image->setScale(3); }},
        {"width", [&] { image->setWidth(25); }},
        {"height", [&] { image->setHeight(25); }},
        {"rotation", [&] { image->setRotation(0.5); }},
        {"pivot", [&] { image->setPivot(2, 2); }},
        {"alpha", [&] { image->setAlpha(0.5); }},
        {"filter", [&] { image->setFilter(ColorMatrixFilter::saturation(-1)); }},
        {"glow", [&] { box->setFilter(GlowFilter{}); }},
        {"additive", [&] { image->setAdditive(true); }},
        {"tint", [&] { image->setColor(0x808080); }},
        {"texture", [&] { image->setTexture(plainTexture(10, 10, 0xFF00FFFF)); }, false},
        {"pixels", [&] { image->texture()->update(Bitmap(10, 10, 0xFF123456)); }, false},
        {"added child", [&] { group->addNew<Quad>(5, 5, 0); }, false},
        {"order", [&] { group->setChildIndex(box.get(), 3); }},
        {"sorted",
         [&] { group->sortChildren([](const auto& one, const auto& other) { return one.x() > other.x(); }); }},
        {"quad colour", [&] { box->setColor(0xFF00FF); }},
        {"text", [&] { text->setText("Bye"); }},
        {"text colour", [&] { text->setColor(0xFF0000); }},
        {"font size", [&] { text->setFontSize(20); }},
        {"bold", [&] { text->setBold(true); }},
        {"alignment", [&] { text->setHAlign(HAlign::Right); }},
        {"vertical alignment", [&] { text->setVAlign(VAlign::Top); }},
        {"text box", [&] { text->setWidth(50); }},
        {"shape drawn",
         [&] {
             // The blue fill begun in the constructor is still in force, so this adds a second
             // square beside the first; calling it again would add yet another.
             shape->drawRect({20, 50, 10, 10});
         },
         false},
        {"shape cleared", [&] { shape->clear(); }},
        {"button pressed",
         [&] {
             runtime().touch(1, TouchPhase::Began, {305, 5});
         },
         false},
        {"button disabled", [&] { button->setEnabled(false); }},
        {"button picture", [&] { button->setUpTexture(plainTexture(12, 12)); }, false},
        {"clip frame", [&] { clip->setCurrentFrame(1); }},
        {"background", [&] { stage().setColor(0x000000); }},
        {"field text", [&] { field->setText("other"); }, false},
        {"field place",
         [&] {
             field->setViewPort({0, 140, 200, 30});
         }},
        {"field colour", [&] { field->setColor(0xFF0000); }},
        {"field masked", [&] { field->setMasked(true); }},
        {"field focus", [&] { field->focus(); }},
        {"field hidden", [&] { field->setVisible(false); }},
        {"field detached", [&] { second->detach(); }},
        {"freed texture", [&] { image->texture()->dispose(); }},
        {"visible", [&] { clip->setVisible(false); }},
        {"removed child", [&] { group->removeChild(box); }},
        {"clip",
         [&] {
             // Comes last, since it cuts off whatever lies past 30 in the group, such as the
             // button at 300.
             group->setClipRect(Rect{0, 0, 30, 30});
         }},
    };

    for (const Case& each : cases) {
        const auto before = runtime().look();
        const auto drawn = runtime().fingerprint();
        each.change();
        const auto after = runtime().look();
        EXPECT_NE(after, before) << each.name;
        EXPECT_NE(runtime().fingerprint(), drawn) << each.name << " shows, so the test means something";
        if (each.settles) {
            each.change();
            // Compared with the look after the first call, so a setter that counts calls and not
            // changes fails here.
            EXPECT_EQ(runtime().look(), after) << each.name << " again";
        }
    }
}

TEST_F(Looks, DrawingChangesNothingAndTheFingerprintFollowsThePicture) {
    const auto before = runtime().look();
    const auto print = runtime().fingerprint();
    const Bitmap first = picture();
    const Bitmap second = picture();

    EXPECT_EQ(runtime().look(), before);
    EXPECT_EQ(runtime().fingerprint(), print);
    EXPECT_EQ(first, second);
}

TEST_F(Looks, ABlinkingCaretChangesTheLookWhileTheFieldHasTheFocus) {
    field->focus();
    const auto lit = runtime().look();
    // The caret must have changed by 0.6 and be back by 1.1 after the focus, without any call on
    // the field in between.
    frameClock().advance(0.6);
    EXPECT_NE(runtime().look(), lit);
    frameClock().advance(0.5);
    EXPECT_EQ(runtime().look(), lit);
}

TEST_F(Looks, AClearPictureIsNotDrawnButStillTakesTouches) {
    const auto clear = stage().addNew<Image>(Texture::fromBitmap(Bitmap(20, 20)));
    clear->setPosition(200, 200);
    bool touched = false;
    clear->addEventListener(DisplayEvent::TOUCH, &owner, [&] { touched = true; });
    // A faint pixel, or a clear region of a picture with ink right beside it, is drawn as before.
    Bitmap edge(20, 20);
    edge.setPixel(10, 0, 0x01000000);
    // The region starts at row 1 and so leaves out the faint pixel in row 0. It is clear
    // throughout, yet has to be drawn because that ink touches its edge.
    const auto faint = stage().addNew<Image>(Texture::fromRegion(Texture::fromBitmap(edge), {0, 1, 20, 19}));

    Renderer renderer(Renderer::Target::Fingerprint);
    std::vector<const TextureBase*> drawn;
    // Records the base texture of each quad, so the counts below tell by address which picture was
    // drawn.
    renderer.watchQuads([&](const TextureBase& base, const Batch::Corners&) { drawn.push_back(&base); });
    renderer.beginFrame(stage(), 1024, 768);
    renderer.drawObject(stage());
    renderer.endFrame();

    EXPECT_EQ(std::ranges::count(drawn, &clear->texture()->base()), 0);
    EXPECT_EQ(std::ranges::count(drawn, &faint->texture()->base()), 1);
    tap(205, 205);
    EXPECT_TRUE(touched);
}

} // namespace
} // namespace vesko
