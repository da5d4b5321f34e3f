#pragma once

#include "platform/core/Signal.h"
#include "platform/gpu/Sprite.h"
#include "shell/IModule.h"
#include "shell/RetainPolicy.h"

namespace vesko {

/// Base of the screens, the room modules and the mini games.
class Module : public Sprite, public IModule {
public:
    void start() override {}

    /// Disposes of the children, drops the pending steps and every listener that the module or one of its parts
    /// registered, anywhere, and raises `ended`. The module stays on its parent.
    ///
    /// A screen that the engine opens ends its override with this call, or the engine would hold it for ever. At
    /// logout the engine shuts such a screen down in whatever state it is, also before its layout is built.
    void shutDown() override;
    Signal<Module&> ended;

    double scaleFactor() const override { return _scaleFactor; }
    void setScaleFactor(double factor) override { _scaleFactor = factor; }
    const std::string& retainMode() const override { return _retainMode; }
    void setRetainMode(std::string_view mode) override { _retainMode = mode; }
    const std::string& classDef() const { return _classDef; }
    void setClassDef(std::string_view classDef) { _classDef = classDef; }

protected:
    static constexpr double PADDING = 12;

    virtual void convert(const std::shared_ptr<DisplayObject>&) {}

    double _scaleFactor = 1;
    std::string _classDef;
    std::string _retainMode{RetainPolicy::CLOSE};
    std::shared_ptr<Sprite> _mainContainer;
    bool _isStarted = false;
};

} // namespace vesko
