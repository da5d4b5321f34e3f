/*
 * Turns a level file into the numbers of a stage. Each child of the level node describes a line
 * with bounds, and setVariable evaluates it for a stage and writes the result to the tunable of
 * the same name. Names outside the table are ignored, and an unusable curve leaves its tunable as
 * it was.
 */
#include "module/party/halloween2011/game/HalloweenGame2Config.h"

#include "platform/core/Number.h"
#include "platform/core/Services.h"
#include "platform/core/Text.h"

namespace vesko::halloween {

namespace {

using Config = HalloweenGame2Config;

/// All that a downloaded file may set.
constexpr std::pair<std::string_view, double Config::*> TUNABLES[] = {
    {"life", &Config::life},
    {"time", &Config::time},
    {"target", &Config::target},
    {"monfreq", &Config::monfreq},
    {"monsterstay", &Config::monsterstay},
    {"monsterhit", &Config::monsterhit},
    {"trickerRate", &Config::trickerRate},
};

// A missing or blank child is refused by its empty text, whatever number toNumber would make of
// it.
std::optional<double> numberIn(pugi::xml_node curve, const char* name) {
    const std::string_view text = trimmed(curve.child_value(name));
    const double number = toNumber(text);
    return !text.empty() && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

/// None for a curve that lacks one of its four numbers.
std::optional<double> valueAt(pugi::xml_node curve, double stage) {
    // With init 10, add 2, min 0 and max 15, stage 1 gives 10, stage 3 gives 14, and stage 4 gives
    // 15 instead of 16.
    const auto init = numberIn(curve, "init");
    const auto add = numberIn(curve, "add");
    const auto min = numberIn(curve, "min");
    const auto max = numberIn(curve, "max");
    if (!init || !add || !min || !max)
        return std::nullopt;
    // Not std::clamp: when the bounds cross, the upper one holds.
    return std::min(std::max(*init + (stage - 1) * *add, *min), *max);
}

} // namespace

HalloweenGame2Config& HalloweenGame2Config::i() {
    return instance<HalloweenGame2Config>();
}

pugi::xml_node HalloweenGame2Config::level() const {
    return _config ? _config->root().child("level") : pugi::xml_node();
}

// The document is stored first, because level() reads from it. Stage 1 is passed explicitly, as
// the current stage is still 0.
void HalloweenGame2Config::setConfig(XmlDocument document) {
    _config = std::move(document);
    maxLevel = toNumber(level().attribute("maxLevel").value());
    qualification = toInt(level().attribute("qualification").value());
    stage = 0;
    setVariable(1);
}

// Overwrites what play has counted down in any tunable that the file has a usable curve for.
void HalloweenGame2Config::setVariable(double forStage) {
    for (const pugi::xml_node curve : level().children()) {
        const auto value = valueAt(curve, forStage == -1 ? stage : forStage);
        for (const auto& [name, tunable] : TUNABLES) {
            if (value && name == curve.name())
                this->*tunable = *value;
        }
    }
}

} // namespace vesko::halloween
