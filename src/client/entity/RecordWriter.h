#pragma once

#include "client/entity/Map.h"

namespace vesko {

/// The form that a record's `describe` is given to write the record as an element. RecordReader explains the forms.
class RecordWriter {
public:
    void attribute(const char* name, const OptionalText& value);
    void attribute(const char* name, int value);
    void attribute(const char* name, double value);
    void attribute(const char* name, bool value);

    void bodyWrittenAs(const char* name, const OptionalText& value) { attribute(name, value); }
    void bodyNotWritten(const OptionalText&) {}
    void element(std::string_view tag, const OptionalText& value);
    void texts(std::string_view tag, const TextList& values);
    void bags(const std::vector<TextBag>& values);

    template <class Kind>
    void child(const std::shared_ptr<Kind>& record) {
        append(record.get());
    }

    template <class Kind>
    void children(const RecordList<Kind>& records) {
        for (const std::shared_ptr<Kind>& record : records)
            child(record);
    }

    /// The element; none when a child was absent.
    OptionalText finish(std::string_view tag) const;

private:
    void append(const Entity* record);

    std::string _attributes;
    std::string _content;
    bool _complete = true;
};

} // namespace vesko
