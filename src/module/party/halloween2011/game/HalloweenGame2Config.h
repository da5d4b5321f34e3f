#pragma once

#include "platform/core/Object.h"
#include "platform/io/Xml.h"

namespace vesko::halloween {

/// The ghost game's tunables, which a level file moves along straight lines from stage to stage. They are live state
/// too: the controller counts `life`, `time` and `target` down in place.
class HalloweenGame2Config final : public Object {
public:
    static constexpr int FULL_LIFE = 5;

    static HalloweenGame2Config& i();

    const std::optional<XmlDocument>& config() const { return _config; }
    /// Takes a level file: `stage` becomes 0, and the tunables get their values for stage 1.
    void setConfig(XmlDocument document);
    /// Computes the tunables that the level file names; -1 stands for the current stage.
    void setVariable(double forStage = -1);

    /// 0 before the first stage.
    double stage = 0;
    double life = FULL_LIFE;
    /// The game is won when it ends in a stage beyond this one.
    int qualification = 0;
    /// Seconds left in the stage.
    double time = 10;
    /// Ghosts still to zap.
    double target = 10;
    /// The spread of the time between spawns, in frames.
    double monfreq = 200;
    /// Seconds for which a target stays up.
    double monsterstay = 4;
    /// Seconds for which the beam must hold a ghost.
    double monsterhit = 0.5;
    /// The chance that a spawn is a kid.
    double trickerRate = 0.1;
    double maxLevel = 10;

private:
    pugi::xml_node level() const;

    std::optional<XmlDocument> _config;
};

} // namespace vesko::halloween
