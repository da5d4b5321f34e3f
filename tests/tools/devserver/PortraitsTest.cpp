#include "bake/avatar/ContentBake.h"
#include "bake/avatar/Wardrobe.h"
#include "platform/bitmap/Png.h"
#include "support/TempFolder.h"
#include "support/standin/StandIn.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>

namespace vesko::devserver {
namespace {

/// Both pictures, as the bake draws them for the content server.
bake::avatar::Portraits drawn(const Options& options, const Account& account) {
    std::vector<std::string> wears;
    for (const OwnedItem& item : account.worn)
        wears.push_back(item.item->name);
    return bake::avatar::drawPortraits(bake::avatar::Wardrobe(options.avatarSources), account.gender,
                                       static_cast<unsigned>(account.skin), account.eye, wears);
}

std::string readFile(const std::filesystem::path& file) {
    // Binary mode keeps the bytes of a PNG as they are. A file that cannot be opened gives an
    // empty string, so a comparison with a real picture fails.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(Portraits, ShowTheLookThatEachPlayerSavedLastInBothSizes) {
    StandIn standIn;
    // Used again after addAccount below, so the reference relies on accounts keeping their place
    // when one is added.
    Account& leo = *standIn.world().findAccount("leo");
    Account& nova = standIn.world().addAccount(
        Element("account").with("name", "nova").with("gender", "female").with("skin", 4).with("wears", "girl-hair-05"));
    httplib::Client web(standIn.webUrl());
    const std::string before = web.Get("/mobile/zuzezozerurer/80x80/leo.png?v1")->body;
    EXPECT_EQ(measurePng(before), (IntRect{0, 0, 80, 80}));
    EXPECT_EQ(before, readFile(standIn.server().options().contentFolder / "mobile/zuzezozerurer/80x80/leo.png"))
        << "the look of the data file, as the content server has it";

    leo.skin = 4;
    leo.worn = standIn.world().issueAll({"boy-hair-05", "boy-top-08", "boy-bottom-05", "uni-hat-02"});
    const auto after = drawn(standIn.server().options(), leo);
    EXPECT_EQ(web.Get("/mobile/zuzezozerurer/80x80/leo.png?v2")->body, after.card);
    const std::string buddy = web.Get("/mobile/zuzezozerurer/162x173/leo.png?v2")->body;
    EXPECT_EQ(measurePng(buddy), (IntRect{0, 0, 162, 173}));
    EXPECT_EQ(buddy, after.buddy);
    // Without this, the checks above would also pass if a look had no effect on the drawing.
    EXPECT_NE(after.card, before);
    EXPECT_EQ(web.Get("/mobile/zuzezozerurer/162x173/nova.png")->body, drawn(standIn.server().options(), nova).buddy)
        << "a new account has its own look, too";

    for (const char* path : {"/mobile/zuzezozerurer/80x80/nobody.png", "/mobile/zuzezozerurer/99x99/leo.png",
                             "/mobile/zuzezozerurer/80x80/leo.jpg", "/mobile/zuzezozerurer/80x80/../leo.png"})
        EXPECT_EQ(web.Get(path)->status, 404) << path;
}

TEST(Portraits, WithoutTheAvatarSourcesComeFromTheContentFolderOrAreTheNewcomers) {
    const TempFolder folder;
    Options options;
    options.contentFolder = folder.path();
    options.avatarSources = folder.path() / "missing";
    for (const char* size : {"80x80", "162x173"}) {
        const auto pictures = folder.path() / "mobile/zuzezozerurer" / size;
        std::filesystem::create_directories(pictures);
        // The unnamed stream closes at the end of the statement, so the text is written out before
        // the server starts. Naming the size in it shows up a mix of the two folders.
        std::ofstream(pictures / "mia.png") << "mia " << size;
        std::ofstream(pictures / "_default.png") << "newcomer " << size;
    }
    StandIn standIn(options);
    standIn.world().addAccount(Element("account").with("name", "nova"));

    httplib::Client web(standIn.webUrl());
    EXPECT_EQ(web.Get("/mobile/zuzezozerurer/80x80/mia.png?v1")->body, "mia 80x80");
    EXPECT_EQ(web.Get("/mobile/zuzezozerurer/162x173/nova.png?v1")->body, "newcomer 162x173");
    EXPECT_EQ(web.Get("/mobile/zuzezozerurer/80x80/nova.png")->get_header_value("Content-Type"), "image/png");
}

} // namespace
} // namespace vesko::devserver
