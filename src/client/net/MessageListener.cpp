#include "client/net/MessageListener.h"

namespace vesko {

void MessageListener::call(const wire::Row& row, void* const* values, const CallbackArgs* extras) const {
    if (row.signature != _signature)
        return;
    if (const auto pin = _id.pin())
        _call(values, extras);
}

} // namespace vesko
