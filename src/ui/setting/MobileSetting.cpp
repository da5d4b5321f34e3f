#include "ui/setting/MobileSetting.h"

#include "common/util/Util.h"
#include "platform/core/FrameClock.h"
#include "shell/BuildPanel.h"
#include "shell/VeskoEngine.h"
#include "shell/sound/VcSound.h"
#include "widgets/PanelParts.h"

namespace vesko {

namespace {

constexpr std::string_view SFX = "sfx";
constexpr std::string_view BGM = "bgm";
constexpr std::string_view MUTED = "true";
constexpr std::string_view ON = "false";

/// Lets the cover be drawn, and then waits in steps of this until the pictures are made.
constexpr double BUILD_WAIT = 1;
/// Narrower than this, the panel's pictures are not there yet.
constexpr double BUILT_WIDTH = 100;

} // namespace

void MobileSetting::start() {
    VeskoEngine::i().showLoading(false);
    // The switches in force: they come from the cookies at start-up, and from the last save, kept or not.
    mMuteSFX = !VeskoEngine::i().sndSfx();
    mMuteBGM = !VeskoEngine::i().sndBgm();
    mPanel = addNew<Sprite>();
    buildPanel("Setting", *mPanel, {this, &MobileSetting::onButton});
    frameClock().delayCall(this, BUILD_WAIT, [this] { show(); });
}

void MobileSetting::show() {
    if (mPanel->width() < BUILT_WIDTH) {
        frameClock().delayCall(this, BUILD_WAIT, [this] { show(); });
        return;
    }
    showChecks();
    showPart(mPanel, "mc_notKept", false);
    VeskoEngine::i().hideLoading();
    mShown = true;
    VeskoEngine::i().showDialog(shared(this), true, true);
}

void MobileSetting::showChecks() {
    showPart(mPanel, "check_sfx", mMuteSFX);
    showPart(mPanel, "check_bgm", mMuteBGM);
}

void MobileSetting::onButton(Event& event) {
    const auto self = shared(this);
    VcSound::i().playEffect(VcSound::SfxClick);
    const std::string button = pressedName(event);
    if (button == "btn_sfx") {
        mMuteSFX = !mMuteSFX;
        showChecks();
    } else if (button == "btn_bgm") {
        mMuteBGM = !mMuteBGM;
        showChecks();
    } else if (button == "btn_save") {
        // A full or read-only disk: the panel stays to say so, and another press tries again.
        if (save())
            shutDown();
        else
            showPart(mPanel, "mc_notKept", true);
    } else if (button == "btn_cancel") {
        shutDown();
    } else if (button == "btn_logout" || button == "btn_setting") {
        const bool loggedIn = VeskoEngine::i().loggedIn();
        shutDown();
        if (loggedIn)
            VeskoEngine::i().logout();
    }
}

bool MobileSetting::save() {
    const bool effectsKept = keep(SFX, mMuteSFX);
    const bool musicKept = keep(BGM, mMuteBGM);
    IVeskoEngine& engine = VeskoEngine::i();
    engine.setSndBgm(!mMuteBGM);
    engine.setSndSfx(!mMuteSFX);
    return effectsKept && musicKept;
}

bool MobileSetting::keep(std::string_view key, bool muted) {
    const bool changed = (loadField(key) == MUTED) != muted;
    return saveField(key, muted ? MUTED : ON) || !changed;
}

void MobileSetting::shutDown() {
    const auto self = shared(this);
    closeScreenPanel(this, std::exchange(mShown, false), std::exchange(mPanel, nullptr));
    Module::shutDown();
}

std::string MobileSetting::loadField(std::string_view key) {
    return Util::getClientCookieValue(key);
}

bool MobileSetting::saveField(std::string_view key, std::string_view value) {
    return Util::setClientCookieValue(key, value);
}

} // namespace vesko
