#pragma once

#include "rasteravatarmobile/IRasterAvatar.h"

namespace vesko {

/// Turns one user record into one avatar.
///
///     auto loader = VeskoEngine::i().avatarEngine()->addAvatar(user);
///     loader->addEventListener(RasterAvatarModuleEvent::AVATAR_LOADED, this, &World::onAvatarLoaded);
///     loader->start();
///
/// A started loader keeps itself alive until it has sent `AVATAR_LOADED`, which it always does unless it is destroyed
/// first, and never inside `start`. From then on the avatar belongs to whoever holds it.
class IRasterLoadingAvatar : public EventDispatcher {
public:
    /// The same object from the start, so it can go on screen at once; it shows only its name plate until it is loaded.
    virtual std::shared_ptr<IRasterAvatar> avatar() const = 0;
    virtual std::shared_ptr<User> user() const = 0;
    /// The user's id.
    virtual const std::string& id() const = 0;

    /// Set before `start`; the avatar takes it over.
    virtual bool isSelf() const = 0;
    virtual void setIsSelf(bool isSelf) = 0;

    virtual void start() = 0;
    /// Turns true only after the listeners of `AVATAR_LOADED` have returned.
    virtual bool isLoaded() const = 0;
    /// Stops the downloads that nobody else waits for, and sends nothing more. The avatar is torn down, if it can be.
    virtual void destroy() = 0;

    /// Sheets never go through the shared batch loader, and a loader keeps no default set.
    bool allLoaded() const { return false; }
    bool hasDefaultSet() const { return false; }

    /// Kept for callers.
    bool previewMode = false;
    bool isClone = false;
};

} // namespace vesko
