#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vesko {

/// Cuts a stream of bytes into its zero-terminated messages.
class MessageSplitter {
public:
    /// A longer message is dropped, and the stream goes on after it.
    static constexpr std::size_t MAX_MESSAGE_SIZE = 16 << 20;

    /// The messages that `bytes` complete.
    std::vector<std::string> feed(std::string_view bytes);

private:
    std::string _partial;
    bool _dropping = false;
};

} // namespace vesko
