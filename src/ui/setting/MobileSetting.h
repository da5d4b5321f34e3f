#pragma once

#include "shell/Module.h"

namespace vesko {

/// The settings dialog: music and sound effects on or off, and the logout. Each opening makes a panel of its own.
class MobileSetting final : public Module {
public:
    void start() override;
    /// Takes the panel off the dialog stack and tears it down, in whatever state it is.
    void shutDown() override;

    static std::string loadField(std::string_view key);
    /// False when the value could not be written.
    static bool saveField(std::string_view key, std::string_view value);

private:
    void show();
    void onButton(Event& event);
    /// False when a switch that was changed could not be written down: it holds only until the app ends.
    bool save();
    bool keep(std::string_view key, bool muted);
    void showChecks();

    std::shared_ptr<Sprite> mPanel;
    bool mMuteSFX = false;
    bool mMuteBGM = false;
    bool mShown = false;
};

} // namespace vesko
