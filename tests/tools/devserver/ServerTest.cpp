#include "support/TempFolder.h"
#include "support/standin/StandIn.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <fstream>

namespace vesko::devserver {
namespace {

TEST(Server, RunsDelayedStepsInOrderOnTheClockItIsGiven) {
    StandIn standIn;
    Server& server = standIn.server();
    std::string log;
    server.after(2, [&] { log += 'c'; });
    server.after(1, [&] { log += 'a'; });
    server.after(1, [&] {
        log += 'b';
        server.after(0, [&] { log += 'n'; });
    });

    standIn.step(0.5);
    EXPECT_EQ(log, "");
    standIn.step(0.5);
    EXPECT_EQ(log, "ab");
    standIn.step(1);
    EXPECT_EQ(log, "abnc");
}

TEST(Server, ServesItsContentFolderAndRoutesAndNothingBeyond) {
    const TempFolder folder;
    Options options;
    options.contentFolder = folder.path() / "content";
    std::filesystem::create_directory(options.contentFolder);
    std::ofstream(options.contentFolder / "a.txt") << "a file";
    std::ofstream(options.contentFolder / "b.txt") << "withheld";
    std::ofstream(folder.path() / "secret.txt") << "outside";

    StandIn standIn(options);
    standIn.server().web().addRoute("/pages/", [](const std::string& path) { return Page{"page " + path}; });
    standIn.withhold("/b");

    httplib::Client web(standIn.webUrl());
    EXPECT_EQ(web.Get("/a.txt?v12")->body, "a file");
    EXPECT_EQ(web.Get("/pages/terms")->body, "page /pages/terms");
    EXPECT_EQ(web.Get("/b.txt")->status, 404);
    EXPECT_EQ(web.Get("/../secret.txt")->status, 404);
    EXPECT_EQ(standIn.fetched().at(0), "/a.txt");
}

TEST(Server, DoesNotStartOffLoopbackOnTakenPortsOrWithoutItsData) {
    const auto failureOf = [](const Options& options) -> std::string {
        try {
            const Server server(options);
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "started";
    };
    const StandIn running;

    Options options;
    options.host = "0.0.0.0";
    EXPECT_THAT(failureOf(options), testing::HasSubstr("not a loopback address"));
    options.host = running.host();
    EXPECT_THAT(failureOf(options), testing::HasSubstr("cannot listen"));
    options.dataFile = "no-such-world.xml";
    EXPECT_THAT(failureOf(options), testing::HasSubstr("no-such-world.xml"));
}

} // namespace
} // namespace vesko::devserver
