#pragma once

#include "platform/core/Number.h"

#include <algorithm>
#include <string_view>
#include <type_traits>
#include <utility>

namespace vesko::ArrayUtil {

/// Plain equality, except that a number also equals a text that reads as that number.
template <class A, class B>
bool looselyEqual(const A& a, const B& b) {
    if constexpr (std::is_arithmetic_v<A> && std::is_convertible_v<const B&, std::string_view>)
        return a == toNumber(b);
    else if constexpr (std::is_arithmetic_v<B> && std::is_convertible_v<const A&, std::string_view>)
        return toNumber(a) == b;
    else
        return a == b;
}

template <class List, class Element>
auto find(List& list, const Element& element) {
    return std::ranges::find_if(list, [&](const auto& entry) { return looselyEqual(entry, element); });
}

/// Appends the element unless it is there already. True when it was appended.
template <class List, class Element>
bool add(List& list, Element&& element) {
    if (ArrayUtil::find(list, element) != list.end())
        return false;
    list.emplace_back(std::forward<Element>(element));
    return true;
}

/// Removes the first equal element. Mind the result: it is true when there was none.
template <class List, class Element>
bool remove(List& list, const Element& element) {
    const auto found = ArrayUtil::find(list, element);
    if (found == list.end())
        return true;
    list.erase(found);
    return false;
}

/// Inserts before an existing element. Any other index, the list's length too, inserts nothing.
template <class List, class Element>
List& insertAt(List& list, Element&& element, int index) {
    if (index >= 0 && std::cmp_less(index, list.size()))
        list.emplace(list.begin() + index, std::forward<Element>(element));
    return list;
}

} // namespace vesko::ArrayUtil
