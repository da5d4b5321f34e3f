#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vesko {

/// Cuts a stream of bytes into its zero-terminated messages.
class MessageSplitter {
public:
    /// A longer message is dropped, and the stream goes on after it. The longest that a server sends (a crowded
    /// room, a whole inventory) is well under a megabyte, and each pass over one this long costs a frame some
    /// milliseconds.
    static constexpr std::size_t MAX_MESSAGE_SIZE = 4 << 20;

    /// The messages that `bytes` complete.
    std::vector<std::string> feed(std::string_view bytes);

private:
    std::string _partial;
    bool _dropping = false;
};

} // namespace vesko
