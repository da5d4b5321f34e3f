/*
 * Takes a new client through connecting, the session key and the user login, where each answer
 * sends the next request and restarts the silence timer. Failures and long silences meet in
 * `fail`. Both unsuccessful endings call `finish` before they signal the owner, so the handshake
 * no longer holds a client when the owner's handler runs.
 */
#include "module/login/LoginHandshake.h"

#include "client/net/LorvaneClient.h"
#include "client/net/PasswordProof.h"
#include "platform/core/FrameClock.h"
#include "shell/VeskoEngine.h"

namespace vesko {

void LoginHandshake::connect(std::string_view host, int port) {
    // Detaches from the previous attempt first, so that closing its connection below is not
    // reported as a failure of the new one.
    finish();
    IVeskoEngine& engine = VeskoEngine::i();
    if (const auto replaced = engine.client())
        replaced->close();
    _client = std::make_shared<LorvaneClient>();
    engine.setClient(_client);

    _client->addListener(ClientEvent::ON_CONNECT, this, &LoginHandshake::onConnected);
    _client->addListener(ClientEvent::LOGIN_START_OK, this, &LoginHandshake::onSessionKey);
    _client->addListener(ClientEvent::LOGIN_USER_OK, this, &LoginHandshake::onUser);
    _client->addListener(ClientEvent::LOGIN_USER_FAIL, this, &LoginHandshake::onWrongPassword);

    // The setback is captured by value, because the listener outlives this call.
    const auto failOn = [this](const auto& message, const Setback& setback) {
        _client->addListener(message, this, [this, setback] { fail(setback); });
    };
    failOn(ClientEvent::IO_ERROR, Setbacks::NO_CONNECTION);
    failOn(ClientEvent::SECURITY_ERROR, Setbacks::NO_CONNECTION);
    failOn(ClientEvent::ON_CLOSE, Setbacks::NO_CONNECTION);
    failOn(ClientEvent::LOGIN_START_FAILED, Setbacks::LOGIN_CLOSED);
    failOn(ClientEvent::LOGIN_USER_LOCKED, Setbacks::LOCKED);
    failOn(ClientEvent::LOGIN_USER_ALREADY_LOGGED_IN, Setbacks::ALREADY_LOGGED_IN);
    failOn(ClientEvent::LOGIN_USER_NOT_ACTIVATED, Setbacks::NOT_ACTIVATED);
    failOn(ClientEvent::LOGIN_TOO_MANY_FAILURES, Setbacks::TOO_MANY_TRIES);
    failOn(ClientEvent::SERVER_JOIN_FULL, Setbacks::WORLD_FULL);

    // The clock starts before the connection does, so a host that never answers also ends in a
    // setback.
    expectAnswer();
    _client->connect(host, static_cast<std::uint32_t>(port));
}

void LoginHandshake::expectAnswer() {
    _silence.cancel();
    _silence = frameClock().delayCall(this, SERVER_PATIENCE, [this] { fail(Setbacks::NO_CONNECTION); });
}

void LoginHandshake::finish() {
    _silence.cancel();
    // The member is null after this, so calling `finish` again does nothing.
    if (const auto client = std::exchange(_client, nullptr))
        client->removeListenersOf(this);
}

void LoginHandshake::onConnected() {
    expectAnswer();
    _client->requestLoginStart();
}

void LoginHandshake::onSessionKey(const std::string& key) {
    _client->removeListeners(ClientEvent::LOGIN_START_OK, this);
    _client->setHashKey(key);
    expectAnswer();
    const LorvaneConfig& config = LorvaneConfig::i();
    // The proof is computed from the password and this session's key, so the request has to wait
    // for the key.
    _client->requestLoginUser(config.UN, passwordProof(config.PW, key));
}

void LoginHandshake::onUser(const std::shared_ptr<User>& user) {
    // A missing user is ignored with the listener and the timer left in place: unless a real one
    // follows in time, the silence ends the attempt.
    if (!user)
        return;
    _client->removeListeners(ClientEvent::LOGIN_USER_OK, this);
    VeskoEngine::i().setSelfUser(user);
    // Must come before the signal: a handler may call `finish`, and a timer started after that
    // would run `fail` without a client.
    expectAnswer();
    accepted.dispatch(user);
}

void LoginHandshake::onWrongPassword() {
    finish();
    wrongPassword.dispatch();
}

void LoginHandshake::fail(const Setback& setback) {
    // Needs a client, so it has to come before `finish` clears the member.
    _client->close();
    finish();
    failed.dispatch(setback);
}

} // namespace vesko
