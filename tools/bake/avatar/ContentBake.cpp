/*
 * Bakes a wardrobe into PNG sheets, previews and configuration files, keyed by their paths, and
 * draws portraits of dressed figures. For a sheet, a Figure yields garments, Sheets lays them out,
 * and the layout goes to the Configuration while the picture goes into the file map. WardrobeBake
 * holds these two and fills them in run: base parts, then items with their previews, then the
 * backdrops, and the configuration last. Portraits need none of that state and are drawn straight
 * from a Look.
 */
#include "bake/avatar/ContentBake.h"

#include "bake/avatar/Configuration.h"
#include "bake/avatar/Look.h"
#include "bake/avatar/SkinPalette.h"
#include "bake/avatar/Source.h"
#include "platform/bitmap/Png.h"

#include <fmt/format.h>

namespace vesko::bake::avatar {

namespace {

constexpr const char* REVISION = "r1";
constexpr const char* PREVIEWS = "rp";
constexpr const char* PORTRAITS = "mobile/zuzezozerurer";

constexpr int PREVIEW_SIZE = 112;
constexpr double PREVIEW_MAX_SCALE = 3;

enum class Varies { NEVER, BY_TONE, BY_EYE_TYPE };

struct BasePart {
    const char* type;
    /// The name that the client asks for; `{}` is the tone or the eye type.
    const char* file;
    Varies varies;
};

constexpr BasePart BASE_PARTS[] = {
    {"FACE", "face-{}", Varies::BY_TONE},     {"EYES", "new-eyes-{}", Varies::BY_EYE_TYPE},
    {"LIPS", "lips-0", Varies::NEVER},        {"BROW", "brow-0", Varies::NEVER},
    {"BODY", "body-{}", Varies::BY_TONE},     {"FEXP", "eye_expression_pack1", Varies::NEVER},
    {"EYFT", "eyeexp_effect", Varies::NEVER},
};

// A figure's place in the result is its tone or eye type, and bakeBaseParts writes that place into
// the file names. What does not vary stays at the first tone and at eye type 0: with five tones,
// BY_TONE gives five figures and NEVER gives one.
std::vector<Figure> figuresOf(const Wardrobe& wardrobe, const std::string& gender, Varies varies) {
    std::vector<Figure> figures;
    const std::size_t tones = varies == Varies::BY_TONE ? wardrobe.tones().size() : 1;
    const int eyeTypes = varies == Varies::BY_EYE_TYPE ? Wardrobe::EYE_TYPES : 1;
    for (std::size_t tone = 0; tone < tones; ++tone) {
        for (int eyeType = 0; eyeType < eyeTypes; ++eyeType) {
            figures.emplace_back(wardrobe, gender, wardrobe.tones()[tone], eyeType);
        }
    }
    return figures;
}

Figure mannequinOf(const Wardrobe& wardrobe, const std::string& gender) {
    return Figure(wardrobe, gender, wardrobe.colors().at("mannequin"), 0);
}

class WardrobeBake {
public:
    explicit WardrobeBake(const Wardrobe& wardrobe) : _wardrobe(wardrobe), _configuration(wardrobe) {}

    Archive::Files run() &&;

private:
    void bakeBaseParts(const std::string& gender);
    void bakeItem(const Item& item, const Figure& figure);
    void bakePreview(const Item& item, const Figure& mannequin);
    void bakePreviewBackdrops();
    void save(const std::string& path, const Bitmap& picture) { _files[path + ".png"] = encodePng(picture); }

    const Wardrobe& _wardrobe;
    Configuration _configuration;
    Archive::Files _files;
};

// Works on an rvalue alone, because it moves the files out at the end. The base parts come first
// so that their layouts, not those of items, settle the type entries that they share; uni has no
// base parts, so its entries come from items.
Archive::Files WardrobeBake::run() && {
    bakeBaseParts("female");
    bakeBaseParts("male");
    for (const std::string gender : {"female", "male", "uni"}) {
        const Figure figure(_wardrobe, gender, _wardrobe.tones().front(), 0);
        const Figure mannequin = mannequinOf(_wardrobe, gender);
        for (const Item& item : _wardrobe.items()) {
            if (item.gender != gender) {
                continue;
            }
            try {
                bakeItem(item, figure);
                bakePreview(item, mannequin);
            } catch (const BakeError& error) {
                throw BakeError(fmt::format("{}: {}", item.name, error.what()));
            }
        }
    }
    bakePreviewBackdrops();
    // This must follow the last bakeItem, which still adds entries to the item maps.
    _files.merge(_configuration.finish(fmt::format("{}/rasteravatar", REVISION)));
    return std::move(_files);
}

void WardrobeBake::bakeBaseParts(const std::string& gender) {
    for (const Varies varies : {Varies::NEVER, Varies::BY_TONE, Varies::BY_EYE_TYPE}) {
        const std::vector<Figure> figures = figuresOf(_wardrobe, gender, varies);
        for (const BasePart& part : BASE_PARTS) {
            if (part.varies != varies) {
                continue;
            }
            std::vector<Garment> variants;
            for (const Figure& figure : figures) {
                variants.push_back(figure.basePart(part.type));
            }
            // The variants share one Sheets and so one layout, which lets a single type entry
            // serve all their files.
            const Sheets sheets(_wardrobe.rig(), variants, gender);
            _configuration.describeType(gender, _wardrobe.type(part.type), sheets.layout());
            for (std::size_t i = 0; i < variants.size(); ++i) {
                // A name without {} ignores the number, which is 0 there because NEVER yields a
                // single figure.
                const std::string file = fmt::format(fmt::runtime(part.file), i);
                save(fmt::format("{}/{}/{}/{}", REVISION, gender, part.type, file), sheets.picture(i));
            }
        }
    }
}

void WardrobeBake::bakeItem(const Item& item, const Figure& figure) {
    const std::string path = fmt::format("{}/{}", REVISION, item.path());
    const auto sheetsOn = [&](const Figure& wearer) {
        std::vector<Garment> looks;
        for (std::size_t look = 0; look < item.looks.size(); ++look) {
            looks.push_back(wearer.fit(item, look));
        }
        return Sheets(_wardrobe.rig(), looks, item.gender);
    };

    // These items get one file for each eye type, such as path-0, under a common layout, and their
    // looks are not stacked.
    if (item.type->code == "EYED") {
        std::vector<Garment> variants;
        for (const Figure& wearer : figuresOf(_wardrobe, item.gender, Varies::BY_EYE_TYPE)) {
            variants.push_back(wearer.fit(item));
        }
        const Sheets sheets(_wardrobe.rig(), variants, item.gender);
        _configuration.describeItem(item, sheets.layout());
        for (std::size_t eyeType = 0; eyeType < variants.size(); ++eyeType) {
            save(fmt::format("{}-{}", path, eyeType), sheets.picture(eyeType));
        }
        return;
    }

    // Other items keep their looks in one stacked picture, so the layout described must be the
    // stacked one too.
    const Sheets sheets = sheetsOn(figure);
    _configuration.describeItem(item, sheets.stackedLayout());
    Bitmap picture = sheets.stackedPicture();
    if (item.type->recolored) {
        // snapSkinToPalette is given the same looks on the first and on the last tone, so this
        // relies on the order of the tones, with the darkest at the end.
        const Sheets darkest = sheetsOn(Figure(_wardrobe, item.gender, _wardrobe.tones().back(), 0));
        picture = snapSkinToPalette(picture, darkest.stackedPicture(), _wardrobe.tones());
    }
    save(path, picture);
}

void WardrobeBake::bakePreview(const Item& item, const Figure& mannequin) {
    Look look(_wardrobe);
    if (item.type->onMannequin) {
        for (const char* part : {"FACE", "LIPS", "FEXP"}) {
            look.add(mannequin.basePart(part));
        }
    }
    Garment garment = mannequin.fit(item);
    // The parts added above include no BODY, so the garment goes in without one as well.
    garment.body = nullptr;
    look.add(std::move(garment));
    save(fmt::format("{}/{}", PREVIEWS, item.path()),
         look.fitted("display", PREVIEW_SIZE, PREVIEW_SIZE, PREVIEW_MAX_SCALE));
}

void WardrobeBake::bakePreviewBackdrops() {
    // The client lays these into cells of HAR2 and EYES at fixed places, which the origins of those types match.
    constexpr IntRect HEAD{-36, -130, 72, 72};
    constexpr IntRect AROUND_EYES{-30, -104, 56, 26};

    Look head(_wardrobe);
    head.add(mannequinOf(_wardrobe, "female").basePart("FACE"));
    for (const auto& [name, area] : {std::pair{"head_mani", HEAD}, std::pair{"eyepreview_bg", AROUND_EYES}}) {
        // The middle of the area goes to the middle of the picture, which puts the area's corner
        // on pixel (0, 0): HEAD is centred on (0, -94), and its left edge lands at 36 + (-36 - 0)
        // = 0.
        save(fmt::format("{}/images/{}", REVISION, name), render(area.width, area.height, 1, area.x + area.width / 2.0,
                                                                 area.y + area.height / 2.0, head.in("stand")));
    }
}

} // namespace

Archive::Files bakeWardrobe(const Wardrobe& wardrobe) {
    return WardrobeBake(wardrobe).run();
}

Portraits drawPortraits(const Wardrobe& wardrobe, std::string_view gender, unsigned skin, int eye,
                        const std::vector<std::string>& wears) {
    constexpr double BUDDY_SCALE = 1.15;
    constexpr double CARD_SCALE = 0.86;
    constexpr double CARD_CENTRE_Y = -99;

    // An index beyond the last tone is refused by at().
    const Figure figure(wardrobe, gender, wardrobe.tones().at(skin), eye);
    const Look dressed = Look::dressed(wardrobe, figure, wears);
    const Bitmap wholeFigure = dressed.fitted("hello", 162, 173, BUDDY_SCALE);
    // At this scale 80 pixels show 80 / 0.86 = 93 units, so the card reaches from about y = -145.5
    // to y = -52.5 and leaves out the feet at 0.
    const Bitmap headAndShoulders = render(80, 80, CARD_SCALE, 0, CARD_CENTRE_Y, dressed.in("stand"));
    return {encodePng(wholeFigure), encodePng(headAndShoulders)};
}

Portraits drawPortraits(const Wardrobe& wardrobe, pugi::xml_node look) {
    // Missing attributes fall back to female, tone 1 and eye 1.
    return drawPortraits(wardrobe, look.attribute("gender").as_string("female"), look.attribute("skin").as_uint(1),
                         look.attribute("eye").as_int(1), words(look.attribute("wears").value()));
}

Archive::Files bakePortraits(const Wardrobe& wardrobe, std::string_view player, pugi::xml_node look) {
    Portraits portraits = drawPortraits(wardrobe, look);
    return {{fmt::format("{}/162x173/{}.png", PORTRAITS, player), std::move(portraits.buddy)},
            {fmt::format("{}/80x80/{}.png", PORTRAITS, player), std::move(portraits.card)}};
}

} // namespace vesko::bake::avatar
