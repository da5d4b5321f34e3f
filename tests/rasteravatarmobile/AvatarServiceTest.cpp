/*
 * Sets up an app around the avatar service and a local server, standIn, for tests to build on. The
 * constructor writes a small configuration and two face sheets into contentFolder, startApp builds
 * new services and the module that loads from the server, and settle turns server and event loop
 * by turns until nothing is pending. Frames pass only through runFrames and runFor, which settle
 * after each one, so pending answers arrive before the next frame.
 */
#include "rasteravatarmobile/AvatarServiceTest.h"

#include "display/EmbeddedFonts.h"
#include "platform/bitmap/Png.h"
#include "platform/core/EventLoop.h"
#include "platform/core/FrameClock.h"
#include "platform/io/Files.h"
#include "platform/window/Runtime.h"
#include "rasteravatarmobile/config/ConfigurationDocuments.h"
#include "shell/VeskoEngine.h"

#include <thread>

namespace vesko {
namespace {

devserver::Options serving(const std::filesystem::path* folder) {
    devserver::Options options;
    if (folder)
        options.contentFolder = *folder;
    return options;
}

} // namespace

// contentFolder has to exist before standIn, which may be given its path. The files are written
// whichever content is chosen.
AvatarServiceTest::AvatarServiceTest(Content content)
    : standIn(serving(content == Content::Tiny ? &contentFolder.path() : nullptr)) {
    serve(tiny::configurationFiles(), "1");
    serve("/female/FACE/face-0.png", tiny::sheet({tiny::YELLOW, tiny::GREEN}));
    serve("/female/FACE/face-3.png", tiny::sheet({tiny::BLUE, tiny::GREEN}));
}

void AvatarServiceTest::startApp() {
    // Called again, this restarts the app: services and counters begin anew, while the folders and
    // the server stay as they are.
    services.reset();
    services.emplace();
    progress.clear();
    readyCount = 0;
    files().setDataDir(dataFolder.path());
    LorvaneConfig::i().FILE_SERVER = standIn.webUrl();
    registerEmbeddedFont("ArialBMF");

    // The listeners go in before the module is handed over, so that no early event is missed.
    runtime().addEventListener(IMobileAvatarModule::RASTER_AVATAR_READY, &owner, [this] { ++readyCount; });
    VeskoEngine::i().addEventListener(EventType::FILE_LOAD_PROGRESS, &owner,
                                      [this](const FileLoadProgressData& data) { progress.push_back(data.message); });
    const auto made = std::make_shared<MobileAvatarModule>();
    // A plain pointer that keeps nothing alive. made ends with this function, so the engine has to
    // hold the module.
    service = made.get();
    VeskoEngine::i().setAvatarEngine(made);
    settle();
}

void AvatarServiceTest::startAppUntilReady() {
    startApp();
    runFor(2);
    // A failed assertion leaves only this helper; the test that called it goes on.
    ASSERT_EQ(readyCount, 1);
}

void AvatarServiceTest::serve(std::string_view path, std::string_view bytes) {
    // path must begin with a slash. It is cut off because joining an absolute path would discard
    // the folder in front of it.
    const std::filesystem::path file = contentFolder.path() / "r1" / path.substr(1);
    ASSERT_TRUE(Folder(file.parent_path()).write(file.filename().string(), bytes));
}

void AvatarServiceTest::serve(std::string_view path, const Bitmap& picture) {
    serve(path, encodePng(picture));
}

void AvatarServiceTest::serve(const tiny::Files& files, std::string_view version) {
    // files has to hold an entry for each property that PAIRS names.
    for (const ConfigurationFile& file : ConfigurationDocuments::PAIRS)
        serve(file.path, files.at(std::string(file.property)));
    serve("/rasteravatar/version.txt", version);
}

std::shared_ptr<UserAsset> AvatarServiceTest::served(std::string_view name, std::string_view type,
                                                     std::initializer_list<std::uint32_t> cells) {
    auto record = tiny::item(name, type);
    serve(*record->asset->pathUrl, tiny::sheet(cells));
    return record;
}

void AvatarServiceTest::settle() {
    // Server and app share this thread, so waiting for one without turning the other would not
    // end.
    do {
        standIn.step();
        eventLoop().poll();
        std::this_thread::yield();
    } while (eventLoop().busy());
}

void AvatarServiceTest::runFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        eventLoop().step(FrameClock::FRAME);
        settle();
    }
}

void AvatarServiceTest::runFor(double seconds) {
    // Rounded, because a quotient just under a whole number would otherwise lose a frame.
    runFrames(roundToInt(seconds / FrameClock::FRAME));
}

std::shared_ptr<RasterAvatar> AvatarServiceTest::assemble(const std::shared_ptr<User>& user) {
    auto loader = service->addAvatar(user);
    const auto avatar = std::static_pointer_cast<RasterAvatar>(loader->avatar());
    // Gives up the test's hold on the loader once start returns, so the avatar is fetched
    // beforehand and loading has to finish without that reference.
    std::exchange(loader, nullptr)->start();
    settle();
    EXPECT_TRUE(avatar->loaded());
    return avatar;
}

std::uint32_t AvatarServiceTest::pixelOf(const IRasterAvatar& avatar, int x, int y) {
    const PlacedBitmap& bitmap = avatar.bitmap();
    // x and y are in the avatar's space, so the corner of the bitmap is taken off: with the corner
    // at -20, an x of -15 reads column 5.
    return bitmap.pixels.pixel(x - toInt(bitmap.unmirroredX()), y - toInt(bitmap.y));
}

} // namespace vesko
