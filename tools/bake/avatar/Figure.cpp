/*
 * Turns drawings into garments for one fixed gender, skin tone and eye type. The constructor
 * gathers the shared SVG definitions and draws the body with them; garments made later use the
 * same definitions, and those that limbs may cross share that one body.
 */
#include "bake/avatar/Figure.h"

#include "bake/avatar/Source.h"

#include <fmt/format.h>

namespace vesko::bake::avatar {

namespace {

constexpr std::string_view BODY = "BODY";

std::string fileOf(const ItemType& basePart) {
    return fmt::format("figure/{}.svg", basePart.source.attribute("drawing").value());
}

} // namespace

Figure::Figure(const Wardrobe& wardrobe, std::string_view gender, const Shades& skin, int eyeType)
    : _wardrobe(wardrobe), _skin(skin) {
    const std::string files[] = {"patterns.svg", gender == "female" ? "figure/female.svg" : "figure/male.svg",
                                 fmt::format("figure/eye-type-{}.svg", eyeType)};
    for (const std::string& file : files) {
        _shapes += toMarkup(loadXml(wardrobe.folder() / file).document_element().child("defs"));
    }
    const ItemType& body = wardrobe.type(BODY);
    // The shapes must be complete by now, since draw() puts them into the markup of whatever it
    // draws.
    _body = std::make_shared<Drawing>(draw(fileOf(body), body, {}));
}

Garment Figure::basePart(std::string_view code) const {
    const ItemType& type = _wardrobe.type(code);
    return {&type, code == BODY ? *_body : draw(fileOf(type), type, {}), nullptr};
}

Garment Figure::fit(const Item& item, std::size_t look) const {
    const ItemType& type = *item.type;
    const bool overBody = _wardrobe.depthOf(type.layer) > _wardrobe.depthOf(_wardrobe.type(BODY).layer);
    return {&type, draw(item.drawing, type, item.looks.at(look)), overBody && !type.onHead ? _body : nullptr};
}

Drawing Figure::draw(const std::filesystem::path& file, const ItemType& type, Colors colors) const {
    colors["skin"] = _skin;
    // Inserting does not replace keys that are there, so a look's own colours win over the
    // wardrobe's, while the skin set above replaces any that the look named.
    colors.insert(_wardrobe.colors().begin(), _wardrobe.colors().end());
    return Drawing(_wardrobe.rig(), _wardrobe.folder() / file, paintsOf(colors) + _shapes, type.layer);
}

} // namespace vesko::bake::avatar
