/*
 * Fetches the media that effects name ahead of time and plays the sounds by path. Both functions
 * rely on the shared loader and on the same keys, so a sound can be found again only under the
 * address text used to fetch it.
 */
#include "rasteravatarmobile/anim/EffectMedia.h"

#include "platform/audio/Sound.h"
#include "rasteravatarmobile/util/ContentServer.h"
#include "shell/store/UserSettings.h"

namespace vesko::EffectMedia {
namespace {

/// A sound is held under its address, a picture under its path.
void fetchOnce(const MotionFrame::Cue& cue) {
    const Address address = ContentServer::addressOf(cue.media.path);
    const bool isSound = cue.mode == MotionFrame::Cue::Mode::Sound;
    const std::string& id = isSound ? address.text() : cue.media.path;
    // An empty path names nothing to fetch; in an image cue it is the sign to hide a bitmap. The
    // `find` keeps a file named by several frames from being requested again.
    if (!cue.media.path.empty() && address.valid() && !ContentServer::loader().find(id))
        ContentServer::fetch(address, isSound ? LoadKind::Sound : LoadKind::Picture, id);
}

} // namespace

void prefetch(const MotionList& effects) {
    for (const auto& effect : effects) {
        for (const MotionFrame& frame : effect->frames)
            std::ranges::for_each(frame.cues, fetchOnce);
    }
}

void playSound(std::string_view path) {
    // The setting is read at each call, so a change takes effect with the next sound.
    if (!UserSettings::getInstance().soundEnabled())
        return;
    const auto item = ContentServer::loader().find(ContentServer::addressOf(path).text());
    if (item && item->sound())
        item->sound()->play();
}

} // namespace vesko::EffectMedia
