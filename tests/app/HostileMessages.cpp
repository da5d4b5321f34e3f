/*
 * Builds the text of one message on each call of next, usually damaged. The constructor sorts what
 * a server has said into three pools: whole messages by tag, the records inside them, and the
 * names of child elements and attributes. The method next picks a row, then starts from a heard
 * message with that tag or from one that fromRow makes up out of the pools and the odd values.
 * That tree may be spoiled, and after it the bytes of its text. Draws come from one Chance, so
 * adding or reordering a draw changes what a seed leads to.
 */
#include "HostileMessages.h"

#include <string>

namespace vesko {

namespace {

using Form = wire::Field::Form;

/// Names that would climb out of a folder, if anything used them as file names. No such file may ever appear.
constexpr std::string_view CLIMBERS[] = {
    "../vesko-escaped", "../../vesko-escaped", "/tmp/vesko-escaped", "..", "./../..", "a/../../vesko-escaped",
};

constexpr std::string_view ODD_TEXTS[] = {
    "",
    " ",
    "undefined",
    "null",
    "true",
    "false",
    "NaN",
    "Infinity",
    "-Infinity",
    "0x1F",
    "1e400",
    "-1e400",
    "3.7",
    "-3.7",
    "1,000",
    " 12",
    "12 ",
    "%00",
    "%2e%2e%2f",
    "<b>",
    "&amp;",
    "]]>",
    "\xF0\x9F\x8C\x88",
    "\xC3\xA9t\xC3\xA9",
    "a,b,c",
    "1|2|3",
    "#FF0000",
    "http://127.0.0.1:1/none.png",
    "javascript:x",
    "~",
    "\t\n",
};

// Most of these sit on a border: the limits of a signed 32-bit integer, the values one beyond
// them, and numbers too long for 64 bits. Others are no whole numbers at all.
constexpr std::string_view ODD_NUMBERS[] = {
    "0",
    "-1",
    "1",
    "2",
    "-2147483648",
    "2147483647",
    "2147483648",
    "-2147483649",
    "4294967296",
    "99999999999999999999",
    "-99999999999999999999",
    "1e308",
    "NaN",
    "abc",
    "",
    "-0",
    "0.5",
    "65536",
    "-65536",
    "1000000",
    "7",
};

} // namespace

HostileMessages::HostileMessages(Chance& chance, std::span<const wire::Row* const> rows,
                                 std::span<const std::string> heard)
    : _chance(chance), _rows(rows.begin(), rows.end()) {
    // The lambda takes itself as an argument because it cannot name itself. Repeated records and
    // names are kept, so what a server says often is also picked often.
    const auto collect = [this](const auto& recurse, const Element& element) -> void {
        for (const Element& child : element.children()) {
            _records.push_back(child);
            _names.push_back(child.tag());
            recurse(recurse, child);
        }
        for (const auto& attribute : element.attributes())
            _names.push_back(attribute.first);
    };
    for (const std::string& text : heard) {
        if (std::optional<Element> message = Element::parse(text)) {
            // The records have to be copied out before the next line moves the message away.
            collect(collect, *message);
            _heard.emplace(message->tag(), std::move(*message));
        }
    }
    // The method pick indexes without looking at the size, so neither pool may stay empty, even if
    // nothing was heard or nothing parsed. The same holds for the rows, which have no fallback
    // here: the caller must pass at least one.
    if (_records.empty())
        _records.emplace_back("usr");
    if (_names.empty())
        _names.emplace_back("id");
}

std::string HostileMessages::next() {
    const wire::Row& row = *pick(_rows);
    // The tag is chosen before any heard message, so a tag heard a hundred times is no likelier
    // than one never heard. The latter always comes from fromRow.
    const auto [first, last] = _heard.equal_range(std::string(row.tag));
    Element message;
    if (first != last && _chance.random() < 0.7) {
        auto chosen = first;
        std::advance(chosen, _chance.below(static_cast<int>(std::distance(first, last))));
        message = chosen->second;
    } else {
        message = fromRow(row);
    }

    // Some arrive as a server would send them, which a state may not expect at all.
    const int spoils = _chance.random() < 0.2 ? 0 : _chance.between(1, 4);
    // Each round starts at the top of the tree as the last one left it, so damage can pile up: a
    // list that grew in one round may be dropped in the next.
    for (int time = 0; time < spoils; ++time)
        spoil(message, 0);
    if (_chance.random() < 0.03) {
        for (int level = 0; level < 200; ++level)
            message = Element(message.tag()).add(std::move(message));
    }

    std::string text = message.toXml();
    if (_chance.random() < 0.15)
        text = spoilBytes(std::move(text));
    return text;
}

HostileMessages::Element HostileMessages::fromRow(const wire::Row& row) {
    Element message{std::string(row.tag)};
    for (std::size_t index = 0; index < row.fieldCount; ++index) {
        const wire::Field& field = row.fields[index];
        switch (field.form) {
        case Form::Text:
            message.with(field.name, _chance.random() < 0.5 ? pick(_names) : anyValue());
            break;
        case Form::Integer:
        case Form::IntegerOr:
            message.with(field.name, anyNumber());
            if (field.form == Form::IntegerOr && _chance.random() < 0.5)
                message.with(field.otherName, anyNumber());
            break;
        case Form::Flag:
            message.with(field.name, _chance.random() < 0.5 ? "true" : anyValue());
            break;
        case Form::Body:
            message.withText(anyValue());
            break;
        case Form::Record:
            message.wrap(field.name, anyRecord());
            break;
        case Form::List: {
            std::vector<Element> records;
            // About half of the up to five records are copies of this one, so that a list looks
            // partly uniform and partly mixed.
            const Element kind = anyRecord();
            for (int count = _chance.below(6); count > 0; --count)
                records.push_back(_chance.random() < 0.5 ? kind : anyRecord());
            message.wrap(field.name, std::move(records));
            break;
        }
        case Form::Object:
        case Form::WrappedObject: {
            Element bag("o");
            for (int count = _chance.below(5); count > 0; --count)
                bag.add(Element(pick(_names)).withText(anyValue()));
            // A plain object is the bag itself under the field's name. A wrapped one keeps its own
            // tag and sits one level deeper, inside an element with the field's name.
            if (field.form == Form::Object) {
                bag.setTag(field.name);
                message.add(std::move(bag));
            } else {
                message.wrap(field.name, std::move(bag));
            }
            break;
        }
        }
    }
    return message;
}

// Returns a copy, so that spoiling a message leaves the pool as it was.
HostileMessages::Element HostileMessages::anyRecord() {
    return pick(_records);
}

// Goes down into a random child half of the time, so damage two levels deep needs a chance of a
// quarter, and stops at depth 6. Only children are renamed or replaced, never the element first
// passed in, so the message keeps the tag of its row until bytes are spoiled.
void HostileMessages::spoil(Element& message, int depth) {
    if (!message.children().empty() && depth < 6 && _chance.random() < 0.5) {
        spoil(pick(message.children()), depth + 1);
        return;
    }
    if (_chance.random() < 0.6)
        spoilAttribute(message);
    else
        spoilChildren(message);
}

void HostileMessages::spoilAttribute(Element& element) {
    auto& attributes = element.attributes();
    const double draw = _chance.random();
    if (attributes.empty() || draw < 0.15) {
        element.with(pick(_names), anyValue());
        return;
    }
    auto& attribute = pick(attributes);
    // What pick returns is a reference, while erase wants an iterator, so the index is worked out
    // from the two addresses.
    if (draw < 0.4) {
        attributes.erase(attributes.begin() + (&attribute - attributes.data()));
    } else if (draw < 0.7) {
        attribute.second = anyNumber();
    } else {
        attribute.second = anyValue();
    }
}

void HostileMessages::spoilChildren(Element& element) {
    auto& children = element.children();
    // One draw decides among all cases, so each bound is the sum of the shares before it: 0.1 to
    // 0.3 gives removal 20%, 0.3 to 0.45 gives emptying 15%. An element without children gets one,
    // whatever was drawn.
    const double draw = _chance.random();
    if (children.empty() || draw < 0.1) {
        element.add(anyRecord());
        return;
    }
    Element& child = pick(children);
    if (draw < 0.3) {
        children.erase(children.begin() + (&child - children.data()));
    } else if (draw < 0.45) {
        child.children().clear();
        child.attributes().clear();
    } else if (draw < 0.55) {
        // A copy is needed because push_back may move the list to new memory, which leaves the
        // reference to the child dangling.
        const Element copy = child;
        for (int count = _chance.between(20, 400); count > 0; --count)
            children.push_back(copy);
    } else if (draw < 0.65) {
        child.setTag(pick(_names));
    } else if (draw < 0.8) {
        child = anyRecord();
    } else if (draw < 0.9) {
        child.withText(anyValue());
    } else {
        element.withText(std::string(200000, 'W'));
    }
}

std::string HostileMessages::spoilBytes(std::string text) {
    if (text.empty())
        return text;
    // The position lies inside the text, so the inserting and erasing cases stay in range. Erasing
    // past the end just stops there.
    const auto at = static_cast<std::size_t>(_chance.below(static_cast<int>(text.size())));
    switch (_chance.below(6)) {
    case 0:
        text.resize(at);
        break;
    case 1:
        text[at] = static_cast<char>(_chance.below(256));
        break;
    case 2:
        text.insert(at, "\xC0\xAF\xFF\xFE");
        break;
    case 3:
        text.insert(0, " ");
        break;
    case 4:
        // The zero byte is added as a string of length one, since a literal handed over as a C
        // string would end at it.
        text.insert(at, std::string(1, '\0') + "<x");
        break;
    default:
        text.erase(at, static_cast<std::size_t>(_chance.below(16)));
        break;
    }
    return text;
}

std::string HostileMessages::anyValue() {
    const double draw = _chance.random();
    if (draw < 0.3)
        return std::string(pick(ODD_TEXTS));
    if (draw < 0.45)
        return std::string(pick(CLIMBERS));
    if (draw < 0.55)
        return std::string(static_cast<std::size_t>(_chance.between(1000, 300000)), 'M');
    if (draw < 0.8)
        return anyNumber();
    return pick(_names);
}

std::string HostileMessages::anyNumber() {
    if (_chance.random() < 0.4)
        return std::to_string(_chance.between(-5, 40));
    return std::string(pick(ODD_NUMBERS));
}

} // namespace vesko
