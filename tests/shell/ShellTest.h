#pragma once

#include "client/entity/Room.h"
#include "client/entity/User.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/Sound.h"
#include "platform/io/Files.h"
#include "platform/window/Runtime.h"
#include "shell/VeskoEngine.h"
#include "support/AppTest.h"

#include <gmock/gmock.h>

namespace vesko {

using Lines = std::vector<std::string>;

/// The engine alone on an empty stage, with a log of what it announces.
class ShellTest : public AppTest {
protected:
    ShellTest() { files().setDataDir(folder.path()); }

    template <class... Keys>
    void logEvents(Keys... keys) {
        (engine.addEventListener(keys, &owner, [this](Event& event) { log.push_back(describe(event)); }), ...);
    }
    Lines takeLog() { return std::exchange(log, {}); }

    /// Runs the start-up until the cover answers.
    void startUp() {
        engine.cache();
        runFor(1);
    }

    void enterRoom(std::string name) {
        const auto room = std::make_shared<Room>();
        room->name = std::move(name);
        engine.setCurrentRoom(room);
    }

    static std::shared_ptr<User> userNamed(std::string name) {
        auto user = std::make_shared<User>();
        user->id = std::move(name);
        return user;
    }

    /// The names of what is on the stage, from the bottom up.
    Lines onStage() const {
        Lines names;
        for (const auto& child : stage.children())
            names.push_back(child->name());
        return names;
    }

    static void tap(Point point) {
        runtime().touch(0, TouchPhase::Began, point);
        runtime().touch(0, TouchPhase::Ended, point);
    }

    /// "name@volume" for each sound that can be heard.
    static Lines audible() {
        Lines sounds;
        for (const auto& channel : mixer().playing())
            sounds.push_back(fmt::format("{}@{:.2g}", channel->sound().name(), channel->volume()));
        return sounds;
    }

    Lines log;
    Stage& stage = runtime().stage();
    LorvaneConfig& config = LorvaneConfig::i();
    IVeskoEngine& engine = VeskoEngine::i();

private:
    static std::string describe(const Event& event) {
        const auto* chat = event.data<ChatEnabledData>();
        return chat ? fmt::format("chat {}", chat->flag) : std::string(event.type());
    }
};

} // namespace vesko
