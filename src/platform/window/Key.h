#pragma once

namespace vesko {

/// The keys that mean something. On a desktop Escape is `Back` and F1 is `Menu`.
enum class Key { Back, Menu, Enter, Tab, BackTab, Backspace, Delete, Left, Right, Home, End };

} // namespace vesko
