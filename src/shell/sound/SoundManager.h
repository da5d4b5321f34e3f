#pragma once

#include "platform/core/Object.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vesko {

class Playback;
class Sound;

/// A feature's own set of named sounds, with loops and fades. All of them obey the engine's music switch, and `play`
/// silences the app's music. A set starts disabled and empty. Times are in seconds unless they say otherwise.
class SoundManager final : public Object {
public:
    using OnLoaded = std::function<void(const std::shared_ptr<Sound>&)>;

    /// A set for those who do not make their own.
    static SoundManager& getInstance();

    ~SoundManager() override;

    /// Only an enabled set plays, and rests its loops while the app is in the background.
    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);
    /// Setting the cap also brings every sound that is playing to that volume.
    double globalMaxVolume() const { return _globalMaxVolume; }
    void setGlobalMaxVolume(double volume);
    /// Sets the cap to 0 or to 1.
    bool mute() const { return _mute; }
    void setMute(bool mute);

    /// The first sound that is registered under a name keeps it.
    void load(std::string_view name, std::shared_ptr<Sound> sound);
    /// Downloads `path` from the content server. The name can be played at once, and is heard when the sound has
    /// arrived. No progress is reported.
    void loadExt(std::string_view name, std::string_view path, const std::function<void(double)>& onProgress = {},
                 OnLoaded onLoaded = {});
    /// True when `key` is registered, and was downloaded as `name`, whatever its path.
    bool hasSound(std::string_view name, std::string_view key) const;
    /// Forgets every sound and stops the loops. Sounds that were started once play to their end.
    void unloadAll();

    /// True when the sound has started.
    bool play(std::string_view name, bool loop = false, double volume = 1);
    /// Leaves the app's music alone.
    bool playOnce(std::string_view name, double volume = 1);
    void delayedPlay(std::string_view name, bool loop, double delay);
    /// Does nothing; use `play`.
    void playSound(std::string_view, bool = false) {}
    void stopAll();

    /// The delays of these two pass in the background too.
    void fadeIn(std::string_view name, double time = 2, bool loop = true, int delayMs = 0);
    void fadeOut(std::string_view name, double time = 2, int delayMs = 0);
    /// Fades at once, and then stops the sound.
    void fadeOutSound(std::string_view name, double time = 2);
    void fadeInOut(std::string_view name, double delay, double fadeInTime, double holdTime, double fadeOutTime,
                   bool loop = true);

private:
    /// What a fade moves.
    struct Volume : Object {
        double value = 1;
    };

    struct Entry {
        /// Null until a download has arrived.
        std::shared_ptr<Sound> sound;
        /// Only a downloaded sound has a name and a path.
        std::optional<std::string> name;
        std::string path;
        /// Of the latest play.
        std::shared_ptr<Playback> playback;
        std::shared_ptr<Volume> volume;
    };

    Entry* find(std::string_view name);
    bool mayPlay() const;
    void start(Entry& entry, bool loop, double volume, std::shared_ptr<Volume> record);
    bool stopSound(std::string_view name);
    void stopLoops();
    void fade(std::string_view name, double to, double time, double delay, bool thenStop);
    void onDownloaded(const std::string& name, std::shared_ptr<Sound> sound, const OnLoaded& onLoaded);
    void onDevicePause();
    void onDeviceResume();

    bool _mute = false;
    double _globalMaxVolume = 1;
    bool _enabled = false;
    std::map<std::string, Entry, std::less<>> _soundMap;
    /// The set's music. During a cross-fade there is more than one.
    std::vector<std::shared_ptr<Playback>> _loops;
    /// Shared by everything that `playOnce` starts.
    std::shared_ptr<Volume> _soundTransform = std::make_shared<Volume>();
    Scope _downloads{this};
};

} // namespace vesko
