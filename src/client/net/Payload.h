#pragma once

#include "client/entity/Entity.h"

#include <initializer_list>

namespace vesko::wire {

/// One attribute of a request.
struct Attribute {
    Attribute(std::string_view attributeName, std::string_view text) : name(attributeName), value(text) {}
    Attribute(std::string_view attributeName, int number) : name(attributeName), value(std::to_string(number)) {}

    std::string_view name;
    std::string value;
};

using Attributes = std::initializer_list<Attribute>;

/// A request element. Attribute values are escaped; the content is XML already.
std::string payload(std::string_view tag, Attributes attributes = {}, std::string_view content = {});

/// Free text as content. A "]]>" in it is split over two sections.
std::string cdata(std::string_view text);

} // namespace vesko::wire
