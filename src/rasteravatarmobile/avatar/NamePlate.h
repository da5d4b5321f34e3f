#pragma once

#include <memory>
#include <string_view>

namespace vesko {

class Image;
class Sprite;
class TextField;

/// The user's name on its shadow, under the feet.
class NamePlate {
public:
    /// The first call adds the plate to the avatar's sprite. The setters do nothing before it.
    void show(Sprite& avatar, std::string_view name);
    void setShadowVisible(bool visible);
    void setLabelVisible(bool visible);

private:
    std::shared_ptr<Image> _shadow;
    std::shared_ptr<TextField> _label;
};

} // namespace vesko
