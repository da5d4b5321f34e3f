/*
 * Parses configuration files into slots and merges joined files into their targets.
 */
#include "rasteravatarmobile/config/ConfigurationDocuments.h"

namespace vesko {

bool ConfigurationDocuments::add(const ConfigurationFile& file, std::string_view text) {
    const auto document = XmlDocument::parse(text);
    if (!document)
        return false;

    if (file.joinTarget.empty()) {
        _slots.insert_or_assign(file.slot(), *document);
        return true;
    }
    // The target has to be added earlier, as the table's order ensures. On an empty slot the root
    // is null, and pugixml's `append_copy` then adds nothing, yet the result is still true.
    pugi::xml_node target = root(file.slot());
    for (const pugi::xml_node entry : document->root().children()) {
        if (entry.type() == pugi::node_element)
            target.append_copy(entry);
    }
    return true;
}

pugi::xml_node ConfigurationDocuments::root(std::string_view slot) const {
    const auto found = _slots.find(slot);
    return found == _slots.end() ? pugi::xml_node() : found->second.root();
}

std::string ConfigurationDocuments::text(std::string_view slot) const {
    return toXmlText(root(slot));
}

} // namespace vesko
