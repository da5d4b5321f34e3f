#pragma once

#include <string_view>
#include <typeinfo>

namespace vesko {

class EventDispatcher;

/// The data of an event that carries none.
struct NoData {};

/// Declares an event: its name, the data that it carries, and whether it climbs to the sender's parents.
///
///     inline constexpr EventKey<ChatLine> CHAT_TRIGGER{"CHAT_TRIGGER"};
template <class Data = NoData>
struct EventKey {
    std::string_view name;
    bool bubbles = false;
};

/// One dispatch in progress. Its sender and every dispatcher on its way are kept alive until it ends.
class Event {
public:
    template <class Data>
    Event(EventKey<Data> key, const Data& data)
        : _type(key.name), _bubbles(key.bubbles), _data(&data), _dataType(&typeid(Data)) {}

    std::string_view type() const { return _type; }
    bool bubbles() const { return _bubbles; }
    /// The sender.
    EventDispatcher* target() const { return _target; }
    /// The dispatcher whose listeners are being called.
    EventDispatcher* currentTarget() const { return _currentTarget; }

    template <class T>
    T* targetAs() const {
        return dynamic_cast<T*>(_target);
    }
    template <class T>
    T* currentTargetAs() const {
        return dynamic_cast<T*>(_currentTarget);
    }
    /// Null when the event carries something else.
    template <class Data>
    const Data* data() const {
        return *_dataType == typeid(Data) ? static_cast<const Data*>(_data) : nullptr;
    }

    /// The current dispatcher's other listeners still run; its parents hear nothing.
    void stopPropagation() { _stopped = true; }
    void stopImmediatePropagation() { _stopped = _stoppedAtOnce = true; }
    /// Asks the sender not to do what it would do by itself (with the back key, for one).
    void preventDefault() { _defaultPrevented = true; }
    bool defaultPrevented() const { return _defaultPrevented; }

private:
    friend class EventDispatcher;

    std::string_view _type;
    bool _bubbles;
    const void* _data;
    const std::type_info* _dataType;
    EventDispatcher* _target = nullptr;
    EventDispatcher* _currentTarget = nullptr;
    bool _stopped = false;
    bool _stoppedAtOnce = false;
    bool _defaultPrevented = false;
};

} // namespace vesko
