/*
 * Converts between a bag of texts and a flat "map" element, reading through
 * EntityFactory::parseObject().
 */
#include "client/entity/Map.h"

#include "client/entity/EntityFactory.h"
#include "client/entity/WireValues.h"
#include "platform/io/Xml.h"

namespace vesko {

std::string parseObjectToXML(const TextBag& object) {
    std::string entries;
    // An absent value is written as empty text, so it comes back as "" and not as none. Keys are
    // not escaped.
    for (const auto& [key, value] : object)
        entries += wire::plainElement(key, escapeXml(value.value_or("")));
    return wire::plainElement(Map::TAG, entries);
}

std::shared_ptr<Map> Map::make() {
    return std::make_shared<Map>();
}

std::shared_ptr<Map> Map::read(const pugi::xml_node& element) {
    if (wire::tagOf(element) != TAG)
        return nullptr;
    auto map = make();
    map->entries = EntityFactory::parseObject(element);
    return map;
}

OptionalText Map::get(std::string_view key) const {
    const auto entry = entries.find(key);
    // None can also mean that the key exists with an absent value.
    return entry == entries.end() ? std::nullopt : entry->second;
}

void Map::set(std::string key, OptionalText value) {
    entries.insert_or_assign(std::move(key), std::move(value));
}

OptionalText Map::toXMLString() const {
    return parseObjectToXML(entries);
}

} // namespace vesko
