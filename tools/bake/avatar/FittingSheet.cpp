/*
 * Paints a grid of previews, outfit by outfit and, within one, pose by pose. Each outfit gets a
 * figure of its own and is dressed once; its poses are then rendered one at a time and blended
 * into the next free place, from left to right and then down.
 */
#include "bake/avatar/FittingSheet.h"

#include "bake/avatar/Look.h"
#include "bake/avatar/Source.h"

#include <algorithm>

namespace vesko::bake::avatar {

namespace {

constexpr int SHEET_WIDTH = 1800;
constexpr std::uint32_t BACKGROUND = 0xFFBFE6F5;
constexpr IntRect SHOWN{-53, -160, 106, 168};

} // namespace

Bitmap fittingSheet(const Wardrobe& wardrobe, const std::vector<std::string>& outfits, std::vector<std::string> poses,
                    double scale) {
    if (poses.empty()) {
        std::ranges::transform(wardrobe.rig().poses(), std::back_inserter(poses), &Pose::name);
    }
    const int width = static_cast<int>(SHOWN.width * scale);
    const int height = static_cast<int>(SHOWN.height * scale);
    const int count = static_cast<int>(outfits.size() * poses.size());
    // At scale 1 a picture is 106 wide, so 1800 / 106 gives 16 columns; 20 pictures then need (20
    // + 15) / 16 = 2 rows.
    const int columns = std::clamp(SHEET_WIDTH / width, 1, count);
    Bitmap sheet(columns * width, (count + columns - 1) / columns * height, BACKGROUND);

    int place = 0;
    for (std::size_t i = 0; i < outfits.size(); ++i) {
        const std::vector<std::string> items = words(outfits[i]);
        // One item for girls is enough to make the figure a girl.
        const bool isGirl =
            std::ranges::any_of(items, [&](const std::string& name) { return wardrobe.item(name).gender == "female"; });
        const Figure figure(wardrobe, isGirl ? "female" : "male", wardrobe.tones()[i % wardrobe.tones().size()],
                            static_cast<int>(i) % Wardrobe::EYE_TYPES);
        const Look look = Look::dressed(wardrobe, figure, items);
        for (const std::string& pose : poses) {
            const Bitmap picture = render(width, height, scale, 0, SHOWN.y + SHOWN.height / 2.0, look.in(pose));
            sheet.blendPixels(picture, picture.rect(), place % columns * width, place / columns * height);
            ++place;
        }
    }
    return sheet;
}

} // namespace vesko::bake::avatar
