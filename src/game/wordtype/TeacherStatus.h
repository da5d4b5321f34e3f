#pragma once

#include "platform/gpu/Sprite.h"

#include <string_view>

namespace vesko {

/// The owl who teaches: calm, cross with flapping wings after a wrong letter, and glad with a heart after a word.
class TeacherStatus final : public Sprite {
public:
    static constexpr std::string_view TYPE_NORMAL = "TYPE_NORMAL";
    static constexpr std::string_view TYPE_MAD = "TYPE_MAD";
    static constexpr std::string_view TYPE_HAPPY = "TYPE_HAPPY";

    /// Builds itself; it sends `SPRITE_GENERATED` when done.
    TeacherStatus();

    void showAnim(std::string_view type);
    void shutDown();

    std::string_view type() const { return _type; }

private:
    void onBuilt();
    void madStep(int step);
    std::shared_ptr<Sprite> part(std::string_view name) const;

    std::string_view _type = TYPE_NORMAL;
    bool _built = false;
};

} // namespace vesko
