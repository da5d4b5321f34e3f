#pragma once

#include "client/entity/AttributeReader.h"
#include "client/entity/Map.h"
#include "client/entity/WireValues.h"

namespace vesko {

/// The form that a record's `describe` is given to fill the record from an element. RecordWriter is its mirror.
class RecordReader {
public:
    explicit RecordReader(const pugi::xml_node& element) : _element(element), _attributes(element) {}

    void attribute(const char* name, OptionalText& value);
    void attribute(const char* name, int& value);
    void attribute(const char* name, double& value);
    void attribute(const char* name, bool& value);

    /// A text that arrives as the element's body but is written as an attribute.
    void bodyWrittenAs(const char* name, OptionalText& value) const;
    /// A text that arrives as the element's body and is never written.
    void bodyNotWritten(OptionalText& value) const;
    /// A text in a child element of its own, which must be there.
    void element(std::string_view tag, OptionalText& value) const;
    /// One text per child element with that tag.
    void texts(std::string_view tag, TextList& values) const;
    /// One bag per child "map".
    void bags(std::vector<TextBag>& values) const;

    /// The first child with the kind's tag.
    template <class Kind>
    void child(std::shared_ptr<Kind>& record) const {
        record = Kind::read(wire::findChildNode(_element, Kind::TAG));
    }

    /// Every child with the kind's tag. Inside a record, lists have no wrapper.
    template <class Kind>
    void children(RecordList<Kind>& records) const {
        records = Kind::readList(_element);
    }

private:
    pugi::xml_node _element;
    wire::AttributeReader _attributes;
};

} // namespace vesko
