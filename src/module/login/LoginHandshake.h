#pragma once

#include "platform/core/Signal.h"
#include "platform/core/Task.h"
#include "widgets/Setback.h"

#include <string>

namespace vesko {

class LorvaneClient;
struct User;

/// Connects to a login server or a world server and logs in with the credentials in `LorvaneConfig`.
///
/// It then goes on watching the connection for its owner's further steps, until `finish`: a refusal, a lost
/// connection or a long silence closes the connection and raises `failed`.
class LoginHandshake final : public Object {
public:
    using Object::Object;

    /// The user is the engine's `selfUser` by then.
    Signal<std::shared_ptr<User>> accepted;
    /// The watch is over, and the connection is still open.
    Signal<> wrongPassword;
    Signal<Setback> failed;

    /// The new connection becomes the engine's, and the one that it replaces is closed.
    void connect(std::string_view host, int port);
    /// Another request has gone out: the server has its full time again.
    void expectAnswer();
    void finish();

private:
    void onConnected();
    void onSessionKey(const std::string& key);
    void onUser(const std::shared_ptr<User>& user);
    void onWrongPassword();
    void fail(const Setback& setback);

    /// Null unless it is being watched.
    std::shared_ptr<LorvaneClient> _client;
    TaskHandle _silence;
};

} // namespace vesko
