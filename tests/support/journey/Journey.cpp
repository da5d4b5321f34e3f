#include "support/journey/Journey.h"

#include <chrono>
#include <thread>

#include "platform/core/Chance.h"
#include "platform/core/Faults.h"
#include "platform/core/FrameClock.h"
#include "platform/net/Http.h"
#include "platform/window/Runtime.h"

namespace vesko {

namespace {

/// Taking the scene costs more than a frame does.
constexpr int FRAMES_PER_LOOK = 6;
/// In real time: how long a download may keep a test waiting, and how often it looks.
constexpr auto LONGEST_DOWNLOAD = std::chrono::seconds(60);
constexpr auto DOWNLOAD_LOOK = std::chrono::milliseconds(1);

void expectDone(const std::optional<Failure>& failure) {
    if (failure)
        ADD_FAILURE() << failure->reason << "; on screen:\n" << drive::Scene().describe();
}

} // namespace

Journey::Journey(Options options) : _options(std::move(options)) {
    _options.loginHosts = {standIn.host()};
    _options.contentUrl = _options.previewUrl = _options.webUrl = standIn.webUrl();
    _options.dataDir = folder.path();
    driver.setPeer([this](double seconds) { standIn.step(seconds); });
    renewApp();
}

void Journey::launch() {
    expectDone(_app->start());
}

void Journey::TearDown() {
    // After quit() there is no app, and quit() has already looked at the faults.
    if (_app) {
        EXPECT_TRUE(noFaults());
    }
}

void Journey::quit() {
    if (_app) {
        EXPECT_TRUE(noFaults());
    }
    _app.reset();
}

testing::AssertionResult Journey::noFaults() {
    if (faults().empty())
        return testing::AssertionSuccess();
    testing::AssertionResult failure = testing::AssertionFailure() << "the app passed over faults:";
    for (const std::string& fault : faults().first())
        failure << "\n  " << fault;
    // The total can exceed the messages kept: with 12 counted and 10 kept, the ten are listed,
    // followed by "and 2 more".
    if (faults().count() > faults().first().size())
        failure << "\n  and " << faults().count() - faults().first().size() << " more";
    // Emptied so that the next look does not report the same faults again.
    faults().clear();
    return failure;
}

void Journey::renewApp() {
    // The old app is gone before the new one is built, so the two never use the data folder at
    // once. On the constructor's call there is no app yet, and this does nothing.
    quit();
    _app = std::make_unique<App>(_options, App::Display::Offscreen);
    // Seeded after the app is built, so that launch() starts from the same state of chance
    // whatever building it drew.
    chance().seed(1);
}

void Journey::goOn() const {
    if (stopped)
        throw Stopped();
}

void Journey::cannotGoOn(const std::string& why) const {
    // Throws `Stopped` first if the journey was stopped, so that a deliberate stop is not reported
    // as something missing.
    goOn();
    throw std::runtime_error(why + "; on screen:\n" + tree());
}

void Journey::tap(std::string_view name) {
    goOn();
    expectDone(driver.tap(name));
}

void Journey::tap(double x, double y) {
    goOn();
    driver.tap(Point{x, y});
}

void Journey::touch(TouchPhase phase, Point point, int finger) {
    goOn();
    driver.touch(phase, point, finger);
}

void Journey::type(std::string_view text) {
    goOn();
    expectDone(driver.type(text));
}

void Journey::press(Key key) {
    goOn();
    driver.press(key);
}

testing::AssertionResult Journey::waitUntil(const std::function<bool()>& done, double seconds) {
    if (driver.waitUntil(done, seconds))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "still waiting after " << seconds << " s; on screen:\n" << tree();
}

testing::AssertionResult Journey::awaitDownloads() {
    // One deadline covers all rounds of the outer loop. It is in real time because the inner loop
    // only polls and sleeps, without running frames.
    const auto deadline = std::chrono::steady_clock::now() + LONGEST_DOWNLOAD;
    do {
        while (http().inFlight() > 0) {
            if (std::chrono::steady_clock::now() > deadline)
                return testing::AssertionFailure() << http().inFlight() << " downloads are still on their way";
            eventLoop().poll();
            std::this_thread::sleep_for(DOWNLOAD_LOOK);
        }
        // What arrived is unpacked on the frames that follow, and may ask for more.
        wait(FRAMES_PER_LOOK * FrameClock::FRAME);
    } while (http().inFlight() > 0);
    return testing::AssertionSuccess();
}

testing::AssertionResult Journey::waitFor(std::string_view name, double seconds) {
    return waitForScene([name] { return sees(name); }, seconds);
}

testing::AssertionResult Journey::waitUntilGone(std::string_view name, double seconds) {
    return waitForScene([name] { return !sees(name); }, seconds);
}

testing::AssertionResult Journey::waitForText(std::string_view part, double seconds) {
    return waitForScene([part] { return seesText(part); }, seconds);
}

bool Journey::sees(std::string_view name) {
    return std::ranges::any_of(drive::Scene().findAll(name), &drive::SceneNode::inSight);
}

drive::SceneNode Journey::node(std::string_view name) {
    const auto found = drive::Scene().find(name);
    // The failure is recorded but the test runs on, so the caller gets a default node instead of
    // an empty optional.
    if (!found)
        expectDone(Failure{"nothing visible is called '" + std::string(name) + "'"});
    return found.value_or(drive::SceneNode());
}

Bitmap Journey::picture() {
    auto frame = runtime().capture();
    EXPECT_TRUE(frame) << frame.error();
    return frame ? std::move(*frame) : Bitmap();
}

void Journey::shot(std::string_view name) {
    if (const char* shots = std::getenv("VESKO_SHOTS"))
        expectDone(driver.shot(std::filesystem::path(shots) / (std::string(name) + ".png")));
}

testing::AssertionResult Journey::waitForScene(const std::function<bool()>& done, double seconds) {
    int frame = 0;
    // The count starts at 0, so the first check looks at once, and after it checks 6, 12 and so
    // on. In between, `done` is not called at all, which saves building a scene; a change may
    // therefore be noticed up to five checks late.
    return waitUntil([&] { return frame++ % FRAMES_PER_LOOK == 0 && done(); }, seconds);
}

} // namespace vesko
