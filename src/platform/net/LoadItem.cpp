/*
 * Turns an arrived body into the content its kind asks for, settles the item's state and then
 * tells those who wait.
 */
#include "platform/net/LoadItem.h"

#include "platform/audio/Sound.h"
#include "platform/bitmap/Png.h"
#include "platform/core/EventLoop.h"

namespace vesko {

void LoadItem::whenDone(Owner owner, std::function<void(const LoadItem&)> call) {
    // Posted even though the item is over, so that `call` never runs inside `whenDone`; `self`
    // keeps the item until then.
    if (done())
        eventLoop().post(std::move(owner), [self = shared(this), call = std::move(call)] { call(*self); });
    else
        _waiters.push_back({std::move(owner), std::move(call)});
}

void LoadItem::finish(Result<std::string> body) {
    if (!body)
        _error = body.error();
    else if (!decode(std::move(*body)))
        _error = "the file is corrupt";
    // Set before the callbacks, so that one which calls `whenDone` again is posted instead of
    // joining the list.
    _state = _error.empty() ? State::Loaded : State::Failed;

    for (const Waiter& waiter : std::exchange(_waiters, {})) {
        if (const auto pin = waiter.owner.lock())
            waiter.call(*this);
    }
}

bool LoadItem::decode(std::string bytes) {
    switch (_kind) {
    case LoadKind::Picture:
        if (auto bitmap = decodePng(bytes))
            _picture = std::make_shared<Bitmap>(std::move(*bitmap));
        return _picture != nullptr;
    case LoadKind::Sound:
        _sound = Sound::decode(_id, bytes);
        return _sound != nullptr;
    case LoadKind::Xml:
        _xml = XmlDocument::parse(bytes);
        if (!_xml)
            return false;
        break;
    case LoadKind::Text:
        break;
    }
    // Reached by text and XML only, and after parsing, since the move gives `bytes` away.
    _text = std::move(bytes);
    return true;
}

} // namespace vesko
