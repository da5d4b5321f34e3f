#pragma once

#include "module/party/halloween2011/host/IWorldModule.h"
#include "platform/vg/Clip.h"

namespace vesko::halloween {

/// The base of the web world's own modules: a clip whose labelled frames are its pages.
class Module : public vg::Clip {
public:
    using Clip::Clip;

    bool selfContained() const { return _selfContained; }

    void setNav(std::optional<std::string> previousLabel, std::optional<std::string> nextLabel);
    /// Plays from the label of `setNav`; without one nothing happens.
    void gotoPrev(bool = true);
    void gotoNext(bool = true);
    /// Steps to a neighbouring label, wrapping round. Gives its index, or -1 when the clip is at no label.
    int nextKeyFrame(bool stopThere = true) { return stepLabel(1, stopThere); }
    int prevKeyFrame(bool stopThere = true) { return stepLabel(-1, stopThere); }

    /// The module's name, which is not its name in the display list.
    void setName(std::optional<std::string> moduleName) { _moduleName = std::move(moduleName); }
    const std::optional<std::string>& getName() const { return _moduleName; }
    void setSession(std::any session) { _session = std::move(session); }
    const std::any& getSession() const { return _session; }
    void setWorldModule(IWorldModule* world) { _worldModule = world; }

    virtual void start() {}
    virtual void suspend() {}
    virtual void resume() {}
    virtual void shutDown() {}

protected:
    std::any _session;
    std::optional<std::string> _moduleName;
    std::optional<std::string> _nextLabel;
    std::optional<std::string> _previousLabel;
    Weak<IWorldModule> _worldModule;
    bool _selfContained = false;

private:
    int stepLabel(int step, bool stopThere);
};

} // namespace vesko::halloween
