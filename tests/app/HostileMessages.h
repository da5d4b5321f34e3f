#pragma once

#include "client/net/Incoming.h"
#include "devserver/Element.h"
#include "platform/core/Chance.h"

#include <map>
#include <span>

namespace vesko {

/// Messages that a broken or hostile server might send: every tag that the client can hear, taken from what a real
/// server said or made up from the tag's row, then damaged. Attributes go missing or become huge, negative or no
/// numbers, wrappers go missing or empty, lists grow long, and now and then the bytes themselves are spoiled.
class HostileMessages {
public:
    using Element = devserver::Element;

    /// `heard` is what a server has sent on the way to the state under test: it lends the made-up messages real names
    /// and records.
    HostileMessages(Chance& chance, std::span<const wire::Row* const> rows, std::span<const std::string> heard);

    std::string next();

private:
    Element fromRow(const wire::Row& row);
    Element anyRecord();
    void spoil(Element& message, int depth);
    void spoilAttribute(Element& element);
    void spoilChildren(Element& element);
    std::string spoilBytes(std::string text);
    std::string anyValue();
    std::string anyNumber();
    template <class List>
    auto& pick(List& list) {
        return list[_chance.below(static_cast<int>(std::size(list)))];
    }

    Chance& _chance;
    std::vector<const wire::Row*> _rows;
    std::multimap<std::string, Element> _heard;
    std::vector<Element> _records;
    std::vector<std::string> _names;
};

} // namespace vesko
