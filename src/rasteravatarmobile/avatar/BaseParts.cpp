/*
 * Fills a fixed table of file and name patterns with the skin tone and eye type, and has the item
 * factory make one item per row, in table order.
 */
#include "rasteravatarmobile/avatar/BaseParts.h"

#include "rasteravatarmobile/factory/RasterAvatarItemFactory.h"

#include <fmt/core.h>

namespace vesko {
namespace {

/// In the patterns, {0} is the skin tone and {1} the eye type. Custom entries go by these names.
struct BasePart {
    std::string_view type;
    std::string_view file;
    std::string_view name;
};

constexpr BasePart BASE_PARTS[] = {
    {"FACE", "face-{0}", "face-{0}"},
    {"EYES", "new-eyes-{1}", "eyes-{1}"},
    {"LIPS", "lips-0", "lips"},
    {"BROW", "brow-0", "brow-{0}"},
    {"BODY", "body-{0}", "body-{0}"},
    {"FEXP", "eye_expression_pack1", "fexp-{0}"},
    {"EYFT", "eyeexp_effect", "eyft-{0}"},
};

} // namespace

RasterAvatarItemList makeBaseParts(std::string_view gender, int skinTone, int eyeType) {
    // Both numbers go to each pattern, which picks by index and ignores what it does not use. For
    // gender "female", skin tone 3 and eye type 5, the EYES row gives
    // "/female/EYES/new-eyes-5.png" and "female-eyes-5".
    const auto filled = [&](std::string_view pattern) { return fmt::format(fmt::runtime(pattern), skinTone, eyeType); };

    RasterAvatarItemList parts;
    for (const BasePart& part : BASE_PARTS) {
        const std::string path = fmt::format("/{}/{}/{}.png", gender, part.type, filled(part.file));
        const std::string name = fmt::format("{}-{}", gender, filled(part.name));
        parts.push_back(
            RasterAvatarItemFactory::getInstance().getItem(part.type, path, name, isFemale(gender) ? "f" : "m"));
    }
    return parts;
}

} // namespace vesko
