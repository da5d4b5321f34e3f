#pragma once

#include "client/entity/Entity.h"

namespace vesko {

/// The base of every record. Records are plain public fields, shared by pointer and changed in place.
///
/// A record names its element in `TAG` and lists its fields once, in `describe(form, self)`, attributes first; both
/// its reader and its writer follow from that list (RecordCodec.h has the forms). The operations are only declared
/// here, to keep this header cheap: one source file per group of records includes RecordCodec.h and says
/// `template struct Record<Kind>;`.
template <class Kind>
struct Record : Entity {
    /// A new empty record. Its child records are new and empty too.
    static std::shared_ptr<Kind> make();

    /// Reads the element, whatever it is called; none for an absent one. A child record that the element lacks is
    /// left absent. Throws ReadError.
    static std::shared_ptr<Kind> read(const pugi::xml_node& element);
    static std::shared_ptr<Entity> readEntity(const pugi::xml_node& element);

    /// Reads the children that bear the record's tag, in order; empty for an absent parent. Throws ReadError.
    static RecordList<Kind> readList(const pugi::xml_node& parent);

    /// read() and readList() with their results boxed, for the message tables.
    static std::shared_ptr<void> readBoxed(const pugi::xml_node& element);
    static std::shared_ptr<void> readListBoxed(const pugi::xml_node& parent);

    OptionalText toXMLString() const override;
};

} // namespace vesko
