#pragma once

#include "platform/core/Services.h"
#include "rasteravatarmobile/MobileAvatarModule.h"
#include "rasteravatarmobile/TinyWardrobe.h"
#include "rasteravatarmobile/avatar/RasterAvatar.h"
#include "support/TempFolder.h"
#include "support/standin/StandIn.h"

#include <gtest/gtest.h>

namespace vesko {

/// The avatar service alone, against the stand-in's web server. Downloads take no time on the stepped clocks.
class AvatarServiceTest : public testing::Test {
protected:
    enum class Content { Tiny, Baked };

    explicit AvatarServiceTest(Content content = Content::Tiny);

    /// Ends the running app, if any, and makes the service in a new one on the same data folder.
    void startApp();
    void startAppUntilReady();
    bool isReady() const { return readyCount > 0; }

    /// `path` is below the revision path.
    void serve(std::string_view path, std::string_view bytes);
    void serve(std::string_view path, const Bitmap& picture);
    void serve(const tiny::Files& files, std::string_view version);
    /// A wearable item whose sheet is served.
    std::shared_ptr<UserAsset> served(std::string_view name, std::string_view type,
                                      std::initializer_list<std::uint32_t> cells);

    /// Lets every download arrive, without a frame.
    void settle();
    void runFrames(int count);
    void runFor(double seconds);

    /// Nobody keeps the loader.
    std::shared_ptr<RasterAvatar> assemble(const std::shared_ptr<User>& user);
    /// At a point from the feet, as the avatar is drawn when it faces left.
    static std::uint32_t pixelOf(const IRasterAvatar& avatar, int x, int y = tiny::ROW);

    TempFolder dataFolder;
    TempFolder contentFolder;
    StandIn standIn;
    std::optional<Services> services;
    MobileAvatarModule* service = nullptr;
    Object owner;
    std::vector<std::string> progress;
    int readyCount = 0;
};

} // namespace vesko
