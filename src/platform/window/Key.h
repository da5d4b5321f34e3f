#pragma once

namespace vesko {

/// The keys that mean something. On a desktop Escape is `Back`, F1 is `Menu` and Ctrl+A is `SelectAll`.
enum class Key { Back, Menu, Enter, Tab, BackTab, Backspace, Delete, Left, Right, Home, End, SelectAll };

} // namespace vesko
