#pragma once

#include <memory>
#include <type_traits>

/// Copies of plain records. A copy is shallow: child records stay shared with the source.
namespace vesko::ObjectUtil {

/// A new record of the same class. Null for null, and for a class that cannot be made without arguments.
template <class T>
std::shared_ptr<std::remove_const_t<T>> newSibling(const std::shared_ptr<T>& object) {
    if constexpr (std::is_default_constructible_v<std::remove_const_t<T>>)
        return object ? std::make_shared<std::remove_const_t<T>>() : nullptr;
    else
        return nullptr;
}

/// Copies the fields that both have: those of their own class, or of the one that the other derives from.
template <class Source, class Destination>
void copyData(const Source& source, Destination& destination) {
    using Common = std::conditional_t<std::is_base_of_v<Source, Destination>, Source, Destination>;
    static_cast<Common&>(destination) = source;
}

template <class T>
std::shared_ptr<std::remove_const_t<T>> clone(const std::shared_ptr<T>& object) {
    auto sibling = newSibling(object);
    if (sibling)
        copyData(*object, *sibling);
    return sibling;
}

} // namespace vesko::ObjectUtil
