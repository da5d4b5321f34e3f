/*
 * Gathers bytes across calls until a zero byte ends a message, so that one split over several
 * reads comes out whole.
 */
#include "platform/net/MessageSplitter.h"

#include <utility>

namespace vesko {

std::vector<std::string> MessageSplitter::feed(std::string_view bytes) {
    std::vector<std::string> messages;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\0');
        const std::string_view piece = bytes.substr(0, end);
        if (_partial.size() + piece.size() > MAX_MESSAGE_SIZE) {
            // Swapping with a temporary releases the memory, and dropping lasts until the
            // message's own zero byte.
            std::string().swap(_partial);
            _dropping = true;
        }
        if (!_dropping)
            _partial += piece;
        if (end == bytes.npos)
            break;

        if (!std::exchange(_dropping, false))
            messages.push_back(std::exchange(_partial, {}));
        bytes.remove_prefix(end + 1);
    }
    return messages;
}

} // namespace vesko
