#include "bake/avatar/Look.h"
#include "client/entity/EntityFactory.h"
#include "platform/core/FrameClock.h"
#include "platform/io/Xml.h"
#include "rasteravatarmobile/AvatarServiceTest.h"
#include "rasteravatarmobile/config/RasterAvatarEffectConfig.h"
#include "rasteravatarmobile/util/RasterAvatarDataUtil.h"

#include <set>

namespace vesko {
namespace {

/// The real sheets and configuration, worn by real avatars.
class BakedWardrobeTest : public AvatarServiceTest, public testing::WithParamInterface<std::string> {
protected:
    // The app must be ready before the default set is filled: starting an app makes a new service,
    // so defaults given earlier would go to the old one.
    BakedWardrobeTest() : AvatarServiceTest(Content::Baked) {
        startAppUntilReady();
        for (const char* name : {"hair-01", "top-01", "bottom-01", "shoes-01"})
            service->setDefault(owned(own(name)));
        service->setDefault(owned("uni-board-01"));
    }

    std::shared_ptr<UserAsset> owned(std::string_view name) {
        const auto record = XmlDocument::parse(standIn.world().issue(name).toElement().toXml());
        return EntityFactory::getInstance().parseUserAsset(record->root());
    }

    /// In the default set, with `item` put on.
    std::shared_ptr<RasterAvatar> wearing(const std::shared_ptr<UserAsset>& item, int skinTone, int eyeType) {
        const auto user = tiny::girl();
        user->gender = GetParam();
        user->avatar->skinTone = skinTone;
        user->avatar->eyeType = eyeType;
        return assemble(service->addItem(item, user));
    }

    /// In exactly these items, in this order.
    std::shared_ptr<RasterAvatar> dressedIn(const std::vector<std::string>& items, int skinTone) {
        const auto user = tiny::girl();
        user->gender = GetParam();
        user->avatar->skinTone = skinTone;
        user->avatar->eyeType = 0;
        for (const std::string& name : items)
            user->avatar->userAssetsList.push_back(owned(name));
        return assemble(user);
    }

    std::string own(std::string_view name) const {
        return (GetParam() == "female" ? "girl-" : "boy-") + std::string(name);
    }

    static void runTicks(int count) {
        for (int tick = 0; tick < count; ++tick)
            frameClock().advance(RasterAvatarAnimator::TICK_MILLISECONDS / 1000.0);
    }

    static void expectWhole(const RasterAvatar& avatar) {
        for (const auto& item : avatar.container()->childComponentList())
            EXPECT_NE(item->bitmap(), nullptr) << item->pathUrl();
        for (const CellCopy& copy : avatar.container()->copies(avatar.bitmap(), avatar.getContainerOffsetY())) {
            // Only opaque pixels count. `opaque` is in sheet coordinates and the move turns it
            // into target coordinates: with a cell at x 64, its opaque part starting at x 70 and
            // the copy going to x 3, that part lands at 3 + 70 - 64 = 9. A copy without a source,
            // or of a blank cell, passes.
            const IntRect opaque = copy.source ? copy.source->opaqueBounds(copy.area) : IntRect{};
            const IntRect placed = opaque.moved(copy.x - copy.area.x, copy.y - copy.area.y);
            EXPECT_TRUE(opaque.empty() || placed.intersection(avatar.bitmap().pixels.rect()) == placed) << "clipped";
        }
    }

    /// Runs the avatar's clock until `done` or for `seconds`; true when the picture changed meanwhile.
    static bool changesWithin(const RasterAvatar& avatar, double seconds, const std::function<bool()>& done = {}) {
        constexpr double TICK = RasterAvatarAnimator::TICK_MILLISECONDS / 1000.0;
        const auto pose = [&] { return avatar.container()->copies(avatar.bitmap(), 0); };

        bool changed = false;
        auto last = pose();
        // Without `done` the loop stops at the first change; with it, changes no longer stop the
        // loop, and each later pose is checked as well. `done` is asked before each tick, the
        // first included, so a condition that already holds returns false at once.
        for (double time = 0; time < seconds && !(done ? done() : changed); time += TICK) {
            frameClock().advance(TICK);
            // `exchange` hands back the previous pose while storing the new one. The clock stands
            // still between the two `pose()` calls, so the comparison is old against new whichever
            // side is evaluated first.
            if (std::exchange(last, pose()) != pose()) {
                changed = true;
                expectWhole(avatar);
            }
        }
        return changed;
    }
};

TEST_P(BakedWardrobeTest, EveryItemIsDrawnWholeAndItsWearerWalks) {
    // One model of each skin tone stays, so that the sheets that all share are decoded once.
    std::vector<std::shared_ptr<RasterAvatar>> models;
    int count = 0;
    for (const devserver::Item& entry : standIn.world().items) {
        const auto item = owned(entry.name);
        const auto gender = genderNamed(textOf(item->asset->gender));
        if (gender != Gender::Uni && gender != genderNamed(GetParam()))
            continue;

        SCOPED_TRACE(entry.name);
        // `count` moves only for items that are worn, so the first six wearers get tones 0 to 5,
        // one each. With `count` at 7, the wearer has tone 1 and eye type 3.
        const auto avatar = wearing(item, count % 6, count % 4);
        expectWhole(*avatar);
        avatar->moveStarted();
        EXPECT_TRUE(changesWithin(*avatar, 0.5));
        // Kept models live on while the clock runs for later items, so each animator is ended
        // before its avatar is stored.
        avatar->animator()->destroy();
        if (count++ < 6)
            models.push_back(avatar);
    }
    EXPECT_GT(count, 24);
}

TEST_P(BakedWardrobeTest, AnAvatarBlinksAndEveryEmoteShowsAndEnds) {
    const auto avatar = wearing(service->defaultSet().TOP, 2, 1);
    EXPECT_TRUE(changesWithin(*avatar, 8));

    for (int emote = 0; emote < std::ssize(RasterAvatarConst::EMOTE_MOTIONS); ++emote) {
        SCOPED_TRACE(RasterAvatarConst::EMOTE_MOTIONS[emote]);
        avatar->animate(emote);
        // A change is reported even when the five seconds run out first, so the end of the emote
        // needs its own check below.
        EXPECT_TRUE(changesWithin(*avatar, 5, [&] { return !avatar->playing(); }));
        EXPECT_FALSE(avatar->playing());
    }
}

TEST_P(BakedWardrobeTest, AWalkEndsInTheStandingPoseAtAnyFrameRate) {
    const auto avatar = wearing(service->defaultSet().TOP, 2, 1);
    const PlacedBitmap standing = avatar->bitmap();
    runFrames(4);

    for (const double frame : {1.0 / 60, 1.0 / 20, 1.0 / 8, 1.0 / 4}) {
        avatar->animate(RasterAvatarConst::JUMP);
        runFor(0.3);
        avatar->moveStarted();
        for (double time = 0; time < 2; time += frame) {
            // `stopped` is called on every frame past 0.6 s, not once. At four frames a second
            // that is from 0.75 s on, five calls before the loop ends.
            if (time > 0.6)
                avatar->stopped();
            frameClock().advance(frame);
        }
        EXPECT_TRUE(avatar->bitmap().pixels == standing.pixels) << frame;
        EXPECT_EQ(avatar->bitmap().y, standing.y);
    }
}

TEST_P(BakedWardrobeTest, ACoatThatATrickChangesIsTheOwnAgainOnceTheTrickEnds) {
    // Every screen shows the coat at rest the same way, whichever of the tricks it saw.
    const auto avatar = wearing(owned("uni-costume-04"), 2, 1);
    const auto look = [&] {
        const auto offset = avatar->animator()->getFrameOffsetObject("FULT");
        return offset ? offset->row() : 0;
    };
    for (int trick = 1; trick <= 3; ++trick) {
        avatar->animate(0);
        std::set<int> shown;
        changesWithin(*avatar, 5, [&] {
            // The row is noted before `playing` is asked, so the resting row after the end is in
            // the set too. With rest at row 0, a size above 1 means that another row was on show,
            // as in {0, 2}.
            shown.insert(look());
            return !avatar->playing();
        });
        EXPECT_GT(shown.size(), 1u) << "trick " << trick << " shows another coat";
        EXPECT_EQ(look(), 0) << "after trick " << trick;
    }
}

TEST_P(BakedWardrobeTest, NotificationEffectsShowAndTakeThemselvesOff) {
    for (const std::string_view key : RasterAvatarEffectConfig::EFFECT_LIST) {
        SCOPED_TRACE(key);
        const auto avatar = wearing(RasterAvatarEffectConfig::getUserAsset(key), 2, 1);
        // The wait ends when `loaded` turns false. Downloads must then arrive before the worn
        // types are read, so that the answer is about the finished avatar.
        EXPECT_TRUE(changesWithin(*avatar, 5, [&] { return !avatar->loaded(); }));
        settle();
        EXPECT_FALSE(avatar->hasItemType("EFFT"));
    }
}

/// How many of the avatar's pixels plainly differ from the drawings that its sheets were baked from.
int pixelsUnlike(const RasterAvatar& avatar, const bake::avatar::Painter& drawings) {
    constexpr int TOLERANCE = 56;
    const Bitmap& shown = avatar.bitmap().pixels;
    // A jump lifts the whole picture, which the drawings know nothing of.
    const double centreY = 10 - shown.height() / 2.0;
    const Bitmap drawn = bake::avatar::render(shown.width(), shown.height(), 1, avatar.bitmap().x + shown.width() / 2.0,
                                              centreY, drawings);
    int count = 0;
    for (std::size_t i = 0; i < shown.premultiplied().size(); ++i) {
        const auto differsAt = [a = shown.premultiplied()[i], b = drawn.premultiplied()[i]](int shift) {
            // The byte at `shift` is taken from both pixels; 0xFF against 0xC0 is 63 apart and
            // counts, against 0xC8 it is 55 and does not.
            return std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)) > TOLERANCE;
        };
        count += std::ranges::any_of(std::array{0, 8, 16, 24}, differsAt);
    }
    return count;
}

TEST_P(BakedWardrobeTest, AnAvatarInMotionLooksAsItWasDrawn) {
    // Emotes are numbered from 0, so -1 cannot be mistaken for one and sends the case to
    // `moveStarted`.
    constexpr int WALK = -1;
    const std::string hair = own("hair-01");
    const std::string shoes = own("shoes-01");
    // `ticks` is how long the motion runs before `pose` is compared: CRY has to show "cry-2" seven
    // ticks after it starts. The two walking board cases hold the same items in opposite order and
    // expect one pose, so the order of wearing must not alter the picture.
    const struct {
        std::vector<std::string> items;
        int emote;
        int ticks;
        const char* pose;
    } cases[] = {
        {{hair, own("top-07"), own("bottom-02"), shoes}, WALK, 2, "walk-1"},
        {{hair, shoes, "uni-board-01"}, WALK, 6, "ride-2"},
        {{"uni-board-01", shoes, hair}, WALK, 6, "ride-2"},
        {{own("hair-03"), own("outfit-01"), "uni-body-03"}, RasterAvatarConst::BLUSH, 2, "blush-1"},
        {{own("hair-04"), "uni-hat-01", own("eyes-01")}, RasterAvatarConst::CRY, 7, "cry-2"},
        {{hair, own("costume-01"), shoes, "uni-board-01"}, RasterAvatarConst::WAVE, 2, "wave-1"},
        {{own("costume-01")}, RasterAvatarConst::JUMP, 2, "crouch"},
        {{"uni-costume-02"}, RasterAvatarConst::HEART, 2, "love-1"},
    };
    const bake::avatar::Wardrobe wardrobe(std::filesystem::path(VESKO_SOURCE_DIR) / "assets/avatar");
    // The darkest tone is the one that shows up skin which a costume's recolouring has missed.
    constexpr int TONE = 5;
    const bake::avatar::Figure figure(wardrobe, GetParam(), wardrobe.tones()[TONE], 0);

    for (const auto& [items, emote, ticks, pose] : cases) {
        const auto avatar = dressedIn(items, TONE);
        runTicks(1);
        if (emote == WALK)
            avatar->moveStarted();
        else
            avatar->animate(emote);
        runTicks(ticks);
        // The edges of a recoloured costume's hands are rounded to the palette's few shades.
        const int allowed = avatar->hasItemType("FULL") ? 10 : 2;
        const auto look = bake::avatar::Look::dressed(wardrobe, figure, items);
        EXPECT_LE(pixelsUnlike(*avatar, look.in(pose)), allowed) << pose;
    }
}

INSTANTIATE_TEST_SUITE_P(Genders, BakedWardrobeTest, testing::Values("female", "male"),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace vesko
