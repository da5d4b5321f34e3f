/*
 * Drives each record's describe() list with one of two forms: a RecordReader fills a new record
 * from an element, and a RecordWriter gathers the fields into text.
 */
#pragma once

// The definitions behind Record<Kind>. Only a source file that instantiates records includes this.

#include "client/entity/Record.h"
#include "client/entity/RecordReader.h"
#include "client/entity/RecordWriter.h"

namespace vesko {

template <class Kind>
std::shared_ptr<Kind> Record<Kind>::make() {
    return std::make_shared<Kind>();
}

template <class Kind>
std::shared_ptr<Kind> Record<Kind>::read(const pugi::xml_node& element) {
    if (!element)
        return nullptr;
    // The defaults set by make() remain for whatever the reader does not touch.
    std::shared_ptr<Kind> record = make();
    RecordReader reader(element);
    Kind::describe(reader, *record);
    return record;
}

template <class Kind>
std::shared_ptr<Entity> Record<Kind>::readEntity(const pugi::xml_node& element) {
    return read(element);
}

template <class Kind>
RecordList<Kind> Record<Kind>::readList(const pugi::xml_node& parent) {
    RecordList<Kind> records;
    for (const pugi::xml_node& element : wire::childrenNamed(parent, Kind::TAG))
        records.push_back(read(element));
    return records;
}

template <class Kind>
std::shared_ptr<void> Record<Kind>::readBoxed(const pugi::xml_node& element) {
    // The box holds the shared pointer, not the record, so it must be cast back to a
    // shared_ptr<Kind>. The box itself is never null, even when the record inside is.
    return std::make_shared<std::shared_ptr<Kind>>(read(element));
}

template <class Kind>
std::shared_ptr<void> Record<Kind>::readListBoxed(const pugi::xml_node& parent) {
    return std::make_shared<RecordList<Kind>>(readList(parent));
}

template <class Kind>
OptionalText Record<Kind>::toXMLString() const {
    RecordWriter writer;
    // The cast is valid because Kind derives from Record<Kind>; describe() takes self as auto&, so
    // the same list accepts a const record.
    Kind::describe(writer, static_cast<const Kind&>(*this));
    return writer.finish(Kind::TAG);
}

} // namespace vesko
