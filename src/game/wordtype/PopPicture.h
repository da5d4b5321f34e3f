#pragma once

#include "platform/core/Easing.h"
#include "platform/gpu/Sprite.h"

#include <functional>
#include <string_view>

namespace vesko {

class Image;

/// One of the play screen's pictures that springs up from small about its centre: the bang, the fever, the time-up.
class PopPicture : public Sprite {
public:
    void shutDown();

protected:
    explicit PopPicture(std::string_view picture);
    /// Brings the picture from small to full size, then calls `done` after `after` seconds.
    void pop(double seconds, Easing easing, double after = 0, std::function<void()> done = {});

private:
    std::shared_ptr<Image> _image;
};

} // namespace vesko
