#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace vesko {

class Sprite;

/// Which page of a list is shown. `count` is the length of the list at that moment.
class Pager {
public:
    static constexpr std::string_view PREVIOUS = "btn_arrow_prev";
    static constexpr std::string_view NEXT = "btn_arrow_next";

    explicit Pager(std::size_t pageSize) : _pageSize(pageSize) {}

    int pageSize() const { return static_cast<int>(_pageSize); }

    /// The list index of what the slot shows; none beyond the end of the list.
    std::optional<std::size_t> indexOf(int slot, std::size_t count) const;

    /// Follows the button of that name. False when it is no arrow, or there is no page that way.
    bool turn(std::string_view buttonName, std::size_t count);
    void rewind() { _topIndex = 0; }

    /// Shows each of the panel's two arrows exactly when there is a page that way.
    void showArrows(Sprite& panel, std::size_t count) const;

private:
    bool hasPrevious() const { return _topIndex > 0; }
    bool hasNext(std::size_t count) const { return _topIndex + _pageSize < count; }

    std::size_t _pageSize;
    std::size_t _topIndex = 0;
};

} // namespace vesko
