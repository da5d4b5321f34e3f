#pragma once

#include "platform/core/Object.h"
#include "platform/core/Result.h"
#include "platform/io/Xml.h"
#include "platform/net/Address.h"

#include <functional>
#include <vector>

namespace vesko {

class Bitmap;
class Sound;

/// What a download is expected to hold. One that holds something else fails.
enum class LoadKind { Text, Xml, Picture, Sound };

/// One download of a `BatchLoader`.
class LoadItem final : public Object {
public:
    LoadItem(std::string id, Address address, LoadKind kind)
        : _id(std::move(id)), _address(std::move(address)), _kind(kind) {}

    /// Calls back once, when the item has loaded or failed, unless the owner has ended by then.
    void whenDone(Owner owner, std::function<void(const LoadItem&)> call);

    const std::string& id() const { return _id; }
    const Address& address() const { return _address; }
    bool done() const { return _state == State::Loaded || _state == State::Failed; }
    bool loaded() const { return _state == State::Loaded; }
    const std::string& error() const { return _error; }

    /// Each is empty unless an item of its kind has loaded; XML has its text too.
    const std::string& text() const { return _text; }
    const std::optional<XmlDocument>& xml() const { return _xml; }
    const std::shared_ptr<Bitmap>& picture() const { return _picture; }
    const std::shared_ptr<Sound>& sound() const { return _sound; }

private:
    friend class BatchLoader;

    enum class State { Queued, Loading, Loaded, Failed };

    struct Waiter {
        Owner owner;
        std::function<void(const LoadItem&)> call;
    };

    void finish(Result<std::string> body);
    bool decode(std::string bytes);

    std::string _id;
    Address _address;
    LoadKind _kind;
    State _state = State::Queued;
    std::vector<Waiter> _waiters;
    std::string _error;
    std::string _text;
    std::optional<XmlDocument> _xml;
    std::shared_ptr<Bitmap> _picture;
    std::shared_ptr<Sound> _sound;
};

} // namespace vesko
