#include "client/net/MessageListener.h"

namespace vesko {

bool MessageListener::call(const wire::Row& row, void* const* values, const CallbackArgs* extras) const {
    const auto pin = _id.pin();
    if (pin && row.signature == _signature)
        _call(values, extras);
    return pin != nullptr;
}

} // namespace vesko
