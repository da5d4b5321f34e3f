#include "client/net/Payload.h"

#include "client/entity/WireValues.h"

namespace vesko::wire {

std::string payload(std::string_view tag, Attributes attributes, std::string_view content) {
    std::string written;
    for (const Attribute& each : attributes)
        written += attribute(each.name, each.value);
    return element(tag, written, content);
}

std::string cdata(std::string_view text) {
    constexpr std::string_view OPEN = "<![CDATA[";
    constexpr std::string_view CLOSE = "]]>";
    constexpr std::size_t BRACKETS = 2;

    std::string sections(OPEN);
    for (std::size_t at = text.find(CLOSE); at != std::string_view::npos; at = text.find(CLOSE)) {
        sections.append(text.substr(0, at + BRACKETS)).append(CLOSE).append(OPEN);
        text.remove_prefix(at + BRACKETS);
    }
    return sections.append(text).append(CLOSE);
}

} // namespace vesko::wire
