#include "support/TempFolder.h"
#include "support/standin/StandIn.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>

namespace vesko::devserver {
namespace {

TEST(Portraits, AnAccountWithoutAPictureOfItsOwnGetsTheNewcomers) {
    const TempFolder folder;
    Options options;
    options.contentFolder = folder.path();
    for (const char* size : {"80x80", "162x173"}) {
        const auto pictures = folder.path() / "mobile/zuzezozerurer" / size;
        std::filesystem::create_directories(pictures);
        std::ofstream(pictures / "mia.png") << "mia " << size;
        std::ofstream(pictures / "_default.png") << "newcomer " << size;
    }
    StandIn standIn(options);
    standIn.world().addAccount(Element("account").with("name", "nova"));

    httplib::Client web(standIn.webUrl());
    EXPECT_EQ(web.Get("/mobile/zuzezozerurer/80x80/mia.png?v1")->body, "mia 80x80");
    EXPECT_EQ(web.Get("/mobile/zuzezozerurer/162x173/nova.png?v1")->body, "newcomer 162x173");
    EXPECT_EQ(web.Get("/mobile/zuzezozerurer/80x80/nova.png")->get_header_value("Content-Type"), "image/png");
    for (const char* path : {"/mobile/zuzezozerurer/80x80/nobody.png", "/mobile/zuzezozerurer/99x99/nova.png",
                             "/mobile/zuzezozerurer/80x80/nova.jpg", "/mobile/zuzezozerurer/80x80/../nova.png"})
        EXPECT_EQ(web.Get(path)->status, 404) << path;
}

} // namespace
} // namespace vesko::devserver
