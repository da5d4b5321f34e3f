#pragma once

#include "client/entity/Entity.h"

#include <map>

namespace vesko {

/// Texts by key. A key becomes an element's name, so it must be a valid XML name.
using TextBag = std::map<std::string, OptionalText, std::less<>>;

/// The bag as a "map" element with one child per key.
std::string parseObjectToXML(const TextBag& object);

/// A record without fixed fields.
struct Map final : Entity {
    static constexpr std::string_view TAG = "map";

    TextBag entries;

    static std::shared_ptr<Map> make();
    /// None unless the element is named "map".
    static std::shared_ptr<Map> read(const pugi::xml_node& element);

    /// None for an unknown key.
    OptionalText get(std::string_view key) const;
    void set(std::string key, OptionalText value);

    OptionalText toXMLString() const override;
};

} // namespace vesko
