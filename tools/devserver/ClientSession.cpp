/*
 * Checks the frames that a client sends and passes on the request inside each. `takeRequests`
 * drains the link and hands every text to `unframe`, which tests form, counter and digest in turn;
 * a failed test goes through `reject`, which reports it and closes the link. `_frameCount` ties
 * the frames together, as each must carry the number of those accepted before it.
 */
#include "devserver/ClientSession.h"

#include "devserver/Digest.h"

#include <fmt/core.h>

namespace vesko::devserver {

// `reportSent` may be empty and is tested before use; `reportFault` is called untested, so it must
// be given.
ClientSession::ClientSession(std::unique_ptr<Link> link, std::function<void(std::string)> reportFault,
                             std::function<void(std::string_view)> reportSent)
    : _link(std::move(link)), _reportFault(std::move(reportFault)), _reportSent(std::move(reportSent)) {}

void ClientSession::sendText(std::string_view message) {
    if (_reportSent)
        _reportSent(message);
    _link->send(message);
}

std::vector<Element> ClientSession::takeRequests() {
    std::vector<Element> requests;
    for (const std::string& text : _link->receive()) {
        std::optional<Element> request = unframe(text);
        // The requests ahead of a bad frame are still returned; whatever came after it is dropped.
        if (!request)
            break;
        requests.push_back(std::move(*request));
    }
    return requests;
}

std::optional<Element> ClientSession::unframe(std::string_view text) {
    const std::optional<Element> frame = Element::parse(text);
    if (!frame || frame->tag() != "d" || frame->children().size() != 1)
        return reject("is not one payload in a \"d\" element");

    // Compared as text, so "03" does not pass for 3. The first frame has the counter 0.
    const std::string counter = frame->attribute("r");
    if (counter != std::to_string(_frameCount))
        return reject("has the wrong counter");

    // The digest covers the payload exactly as it was sent, so it is cut out of the raw text and
    // not written anew from the parsed element.
    const std::size_t start = text.find('>') + 1;
    const std::string_view payload = text.substr(start, text.rfind('<') - start);
    if (frame->attribute("c") != frameDigest(frame->attribute("t"), payload, key, counter))
        return reject("has the wrong digest");

    // Counts accepted frames only, so a report from `reject` names the number that was expected.
    ++_frameCount;
    return frame->children().front();
}

std::nullopt_t ClientSession::reject(std::string_view reason) {
    _reportFault(fmt::format("frame {} on port {} {}", _frameCount, _link->port(), reason));
    close();
    return std::nullopt;
}

} // namespace vesko::devserver
