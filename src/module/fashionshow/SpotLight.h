#pragma once

#include "platform/core/Geometry.h"
#include "platform/gpu/Sprite.h"

#include <map>
#include <vector>

namespace vesko {

class AnimatedClip;
class SpotLightDraw;

/// The stage lights of the show room: eight beams that each follow one avatar, and the seven lamps of the stage art.
/// It is never shown itself: beams and lamps go into the room's layers. Weaker devices get neither. It also picks the
/// floor spots of the posing game, on every device.
///
/// `SPRITE_GENERATED` follows on it 1 s after it is made.
class SpotLight final : public Sprite {
public:
    static constexpr int SPOT_DISTANCE_MAX = 800;
    static constexpr int BEAM_COUNT = 8;
    static constexpr int LAMP_COUNT = 7;
    /// Every beam shines from the top of the stage's middle.
    static constexpr Point SOURCE{512, 0};

    SpotLight();

    /// Lights the target with the free beam nearest to it, and gives that beam; none for no target, on a weaker
    /// device, or when every beam is in use. A target may take more than one beam.
    std::shared_ptr<SpotLightDraw> addSpotLight(const std::shared_ptr<DisplayObject>& target);
    /// Frees the first beam that follows the target, and gives the target; none when no beam follows it.
    std::shared_ptr<DisplayObject> removeSpotLight(const std::shared_ptr<DisplayObject>& target);
    void removeAllSpotLight();
    void onTargetRemoved(Event& event);
    /// The free beam whose source is nearest to the target across; none when every beam is in use.
    std::shared_ptr<SpotLightDraw> getBestSpotLight(const DisplayObject& target) const;
    /// `count` spots on the stage floor, drawn each on its own, so that they may repeat.
    static std::vector<Point> getWalkPathList(int count);
    void initWalkPoints() {}

    /// Takes the beams off the room and lets them go.
    void shutDown();
    /// Frees the lamps with their textures, and the beams.
    void dispose() override;

    const std::vector<std::shared_ptr<SpotLightDraw>>& spotlightList() const { return _spotlightList; }
    const std::vector<std::shared_ptr<AnimatedClip>>& lightList() const { return _lightList; }

private:
    void requestLamps();
    void makeBeams();
    void onEnterFrame(double seconds);
    /// Frees the beam of the target, without letting go of the removal listener.
    static void putOut(SpotLightDraw& beam);
    std::shared_ptr<SpotLightDraw> followerOf(const DisplayObject* target) const;
    void disposeBeams();

    int _count = 0;
    std::map<const DisplayObject*, Weak<SpotLightDraw>> _spotLightToObjectMapping;
    std::vector<std::shared_ptr<SpotLightDraw>> _spotlightList;
    std::vector<std::shared_ptr<AnimatedClip>> _lightList;
    std::vector<std::uint32_t> _colors{0xFFFFFF};
    std::shared_ptr<Sprite> _source;
};

} // namespace vesko
