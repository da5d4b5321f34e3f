#pragma once

#include "platform/core/Chance.h"

#include <optional>
#include <vector>

namespace vesko::halloween::HMg2Util {

/// Any one element, each as likely as the others; none for an empty list.
template <class T>
std::optional<T> pickOneArr(const std::vector<T>& list) {
    if (list.empty())
        return std::nullopt;
    return list[chance().below(static_cast<int>(list.size()))];
}

template <class T>
std::optional<T> pickOne(std::initializer_list<T> values) {
    return pickOneArr(std::vector<T>(values));
}

} // namespace vesko::halloween::HMg2Util
