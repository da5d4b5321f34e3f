#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Object.h"

#include <string_view>
#include <vector>

namespace vesko {

class GenericPanelOneButton;
class IVeskoEngine;
class Sprite;

/// The engine's dialogs and its control of the loading cover, which between them decide whether the world is active.
class DialogStack final : public Object {
public:
    explicit DialogStack(IVeskoEngine& engine);

    void showLoading(bool withBg);
    void hideLoading();

    void show(std::shared_ptr<Sprite> sprite, bool centre, bool withCover, Point size);
    void showPopup(std::shared_ptr<Sprite> sprite);
    void hide(bool destroy);
    void remove(const Sprite* dialog);
    void hideAll();
    /// Takes every dialog off the stage, but destroys none and leaves the cover and the world as they are.
    void clear();
    std::size_t count() const { return _dialogs.size(); }

    /// Starts building the message panel, unless that has been done.
    void prepareMessagePanel();
    void showMessage(std::string_view title, std::string_view message, std::string_view eventType);

private:
    void push(const std::shared_ptr<Sprite>& sprite);
    void addToTop(std::shared_ptr<Sprite> sprite);
    void showMessagePanel();
    void releaseWorldIfFree();

    IVeskoEngine& _engine;
    /// The last is on top.
    std::vector<std::shared_ptr<Sprite>> _dialogs;
    std::shared_ptr<GenericPanelOneButton> _messagePanel;
};

} // namespace vesko
